#pragma once

namespace host {

// Where the start flow stands; the start screen draws one screen per step.
enum class StartStep {
  // Sign in with a work account to find the company.
  FindCompany,
  // Pick a known install or a directory company, or type an address.
  ChooseCompany,
  // Something is under way; the message says what.
  Working,
  // Sign in to the chosen install.
  SignInNeeded,
  // The account may not use this edition.
  Refused,
  // The install has several environments: pick one.
  ChooseEnvironment,
  // Ready: the application opens.
  Opening,
  // Opening the application failed.
  OpenFailed,
};

}  // namespace host
