/*
 * Names the states of a sign-in, each with a fixed number.
 */
#pragma once

namespace host {

enum class SignInState { SignedOut = 0, SigningIn = 1, SignedIn = 2 };

}  // namespace host
