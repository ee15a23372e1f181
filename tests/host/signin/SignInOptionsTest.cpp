/*
 * Checks how settings turn into sign-in options and how the sessions built from them are
 * registered as services. Key and value pairs, or a profile's signin.json, become a configuration
 * section and then options, while an install connection is mapped to options directly. The
 * registration tests build a provider and compare the pointers it hands out, to show that the
 * session and its token source are one object. No test here starts a sign-in. Where defaults
 * depend on the home folder, a TestHome has to exist before the options are made.
 */
#include "host/signin/SignInOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/TestFolder.h"
#include "host/install/InvalidDataException.h"
#include "host/signin/BearerTokenHandler.h"
#include "host/signin/IAccessTokenSource.h"
#include "host/signin/InstallSignIn.h"
#include "host/signin/MsalInstallSession.h"
#include "host/signin/MsalSignInSession.h"
#include "host/signin/SignInProfile.h"
#include "host/signin/UserSignIn.h"

namespace host {
namespace {

using Pairs = ConfigurationSection::Pairs;

SignInOptions Read(const Pairs& pairs) {
  return SignInOptions::FromConfiguration(ConfigurationSection::FromPairs(pairs));
}

TEST(SignInOptionsTest, ReadsTheRegistration) {
  // Must come before the read: the default cache folder is worked out from the home folder, as
  // expected further down.
  host_tests::TestHome home;
  auto options = Read({{"ClientId", " c-1 "},
                       {"TenantId", "t-1"},
                       {"Instance", "https://login.example.com//"},
                       {"Scopes:0", "  "},
                       {"Scopes:1", ""},
                       {"Scope", "a  b"}});
  EXPECT_EQ(options.ClientId, "c-1");
  EXPECT_EQ(options.Authority, "https://login.example.com/t-1");
  // Both indexed scopes are blank, so the single Scope value is used instead. It is split on runs
  // of spaces: "a  b" gives two scopes with no empty one between them.
  EXPECT_EQ(options.Scopes, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(options.RedirectUri, "http://localhost");
  EXPECT_EQ(options.ClientName, "Tirsane");
  EXPECT_EQ(options.CacheDirectory, (home.Path() / ".tirsane").string());
  EXPECT_EQ(options.CacheFileName, "msal_token_cache.bin");
  EXPECT_EQ(options.KeychainService, "com.tirsane.tokencache");

  // Covers keys in another case and the order of precedence: a given Authority beats TenantId, and
  // indexed Scopes beat Scope.
  options = Read({{"clientid", "c"},
                  {"Authority", "https://login.example.com/own"},
                  {"TenantId", "ignored"},
                  {"Scopes:1", "second"},
                  {"Scopes:0", "first"},
                  {"Scopes:10", "eleventh"},
                  {"Scope", "unused"},
                  {"ClientName", "Mine"},
                  {"CacheFileName", "c.bin"}});
  EXPECT_EQ(options.Authority, "https://login.example.com/own");
  // Scopes come out by index and not in the order given, which was 1, 0, 10. The gap from 2 to 9
  // does not end the list.
  EXPECT_EQ(options.Scopes, (std::vector<std::string>{"first", "second", "eleventh"}));
  EXPECT_EQ(options.ClientName, "Mine");
  EXPECT_EQ(options.CacheFileName, "c.bin");

  options = Read({{"ClientId", "c"}, {"TenantId", "t"}, {"Scope", "s"}});
  // Without an Instance or Authority, the tenant is joined to the public Microsoft login host.
  EXPECT_EQ(options.Authority, "https://login.microsoftonline.com/t");
}

TEST(SignInOptionsTest, NamesTheMissingKey) {
  const std::string tail =
      " The Entra registration comes from the host's configuration, never from a default.";
  // Each case lacks one required setting. A tenant or scope made of spaces counts as lacking, the
  // same as a key that is not there.
  const std::pair<Pairs, std::string> cases[] = {
      {{{"TenantId", "t"}, {"Scope", "s"}}, "Sign-in is not configured: 'ClientId' is required." + tail},
      {{{"ClientId", "c"}, {"Scope", "s"}},
       "Sign-in is not configured: 'TenantId' or Authority is required." + tail},
      {{{"ClientId", "c"}, {"TenantId", " "}, {"Scope", "s"}},
       "Sign-in is not configured: 'TenantId' or Authority is required." + tail},
      {{{"ClientId", "c"}, {"TenantId", "t"}, {"Scopes:0", " "}},
       "Sign-in is not configured: 'Scopes' or Scope is required." + tail},
  };
  for (const auto& [pairs, message] : cases) {
    try {
      Read(pairs);
      ADD_FAILURE() << message;
    } catch (const base::InvalidOperationException& error) {
      EXPECT_EQ(error.Message(), message);
    }
  }
  // A section taken from a larger configuration puts its own path before the missing key, so the
  // message reads 'SignIn:TenantId' where the cases above read 'TenantId'.
  auto section = ConfigurationSection::FromPairs({{"SignIn:ClientId", "c"}}).GetSection("SignIn");
  EXPECT_THROW(
      {
        try {
          SignInOptions::FromConfiguration(section);
        } catch (const base::InvalidOperationException& error) {
          EXPECT_EQ(error.Message(),
                    "Sign-in is not configured: 'SignIn:TenantId' or Authority is required." + tail);
          // Rethrown so that the surrounding EXPECT_THROW sees the exception; swallowing it after
          // the message check would fail the test.
          throw;
        }
      },
      base::InvalidOperationException);
}

TEST(SignInProfileTest, FlattensTheProfilesSignInFile) {
  host_tests::TestFolder folder;
  // A folder without the file is a normal case and gives nullopt, whereas a blank folder name is a
  // caller's mistake and throws.
  EXPECT_EQ(SignInProfile::Read(folder.Path().string()), std::nullopt);
  EXPECT_THROW(SignInProfile::Read("  "), base::ArgumentException);

  const auto path = folder / "signin.json";
  // Arrays flatten to numbered keys and nested objects to keys joined by a colon. The number keeps
  // its written form, so 1.50 does not become 1.5, and a JSON null reads as no value.
  base::Files::WriteAllTextAtomic(
      path,
      R"({"clientid": "c", "TenantId": "t", "Scopes": ["a", "b"], "Nested": {"On": true, "N": 1.50, "Z": null}})");
  auto config = SignInProfile::Read(folder.Path().string());
  ASSERT_TRUE(config);
  EXPECT_EQ(config->Get("ClientId"), "c");
  EXPECT_EQ(config->Get("Scopes:0"), "a");
  EXPECT_EQ(config->Get("scopes:1"), "b");
  EXPECT_EQ(config->Get("Nested:On"), "true");
  EXPECT_EQ(config->Get("Nested:N"), "1.50");
  EXPECT_EQ(config->Get("Nested:Z"), std::nullopt);
  EXPECT_EQ(SignInOptions::FromConfiguration(*config).Scopes, (std::vector<std::string>{"a", "b"}));

  // Well-formed JSON of the wrong shape gets its own message, distinct from the one for text that
  // does not parse.
  base::Files::WriteAllTextAtomic(path, "[1]");
  try {
    SignInProfile::Read(folder.Path().string());
    FAIL();
  } catch (const InvalidDataException& error) {
    EXPECT_EQ(error.Message(), path + " must hold a JSON object with ClientId, TenantId and Scopes.");
  }
  // A missing brace, a trailing comma and a comment: the parser has to be strict about all three.
  for (const char* broken : {R"({"ClientId": "c")", R"({"ClientId": "c",})", "{ // note\n}"}) {
    base::Files::WriteAllTextAtomic(path, broken);
    try {
      SignInProfile::Read(folder.Path().string());
      ADD_FAILURE() << broken;
    } catch (const InvalidDataException& error) {
      EXPECT_TRUE(error.Message().starts_with(path + " is not valid JSON: ")) << error.Message();
    }
  }
}

TEST(InstallSignInTest, OptionsOfAnInstallAndOfTheFinder) {
  // The fields are filled by position, with the tenant before the client. Both are strings, so
  // swapping them would still compile.
  InstallConnection connection{"acme.example.com",      "Acme",       "tenant-9",  "client-9",
                               {"api://acme/.default"}, "https://d/", std::nullopt};
  host_tests::TestFolder folder;
  // The folder ends in a slash, yet the keychain name must take its last part, "alpha". Another
  // data folder name would therefore give another keychain entry.
  HaulvaneAppOptions isolated{(folder.Path() / "alpha").string() + "/", false, true};
  auto options = InstallSignIn::Options(connection, isolated, {.Instance = "https://login.example.com"});
  EXPECT_EQ(options.ClientId, "client-9");
  EXPECT_EQ(options.Authority, "https://login.example.com/tenant-9");
  EXPECT_EQ(options.Scopes, connection.Scopes);
  EXPECT_EQ(options.RedirectUri, "http://localhost");
  EXPECT_EQ(options.ClientName, "Quarnix");
  EXPECT_EQ(options.CacheDirectory, isolated.DataDir);
  EXPECT_EQ(options.CacheFileName, "quarnix_token_cache.bin");
  EXPECT_EQ(options.KeychainService, "com.quarnix.tokencache.alpha");

  host_tests::TestHome home;
  // With these options the cache goes to the .tirsane folder above the data folder, and the
  // keychain name has no suffix, unlike the case above.
  HaulvaneAppOptions shared{(home.Path() / ".tirsane" / "haulvane-admin").string(), false, false};
  auto finder = InstallSignIn::FindOptions(shared, {.FinderClientId = "finder"});
  EXPECT_EQ(finder.ClientId, "finder");
  EXPECT_EQ(finder.Authority, "https://login.microsoftonline.com/organizations");
  EXPECT_EQ(finder.Scopes, std::vector<std::string>{"api://finder/Installs.Read"});
  EXPECT_EQ(finder.CacheDirectory, (home.Path() / ".tirsane").string());
  EXPECT_EQ(finder.KeychainService, "com.quarnix.tokencache");
}

TEST(InstallSignInTest, SessionForReusesTheRegisteredSession) {
  host_tests::TestHome home;
  HaulvaneAppOptions options{(home.Path() / ".tirsane" / "haulvane-admin").string(), false, false};
  InstallConnection first{"a.example.com", "A", "t", "c", {"s"}, "https://d/", std::nullopt};
  InstallConnection second{"b.example.com", "B", "t2", "c2", {"s2"}, "https://e/", std::nullopt};
  base::ServiceCollection services;
  auto session = InstallSignIn::SessionFor(services, first, options);
  // The first registration wins: the second connection is ignored and the caller gets the session
  // made for "c", not one for "c2".
  EXPECT_EQ(InstallSignIn::SessionFor(services, second, options), session);
  EXPECT_EQ(session->SignInSession()->Options().ClientId, "c");
  EXPECT_EQ(services.Descriptors().size(), 3u);  // the session, its tokens, its sign-in session

  auto provider = services.BuildServiceProvider();
  EXPECT_EQ(provider->GetService<IInstallSession>(), session);
  // The cast brings the session to the interface type, so that two pointers to the same object are
  // compared.
  EXPECT_EQ(provider->GetService<IAccessTokenSource>(),
            std::static_pointer_cast<IAccessTokenSource>(session->SignInSession()));
  EXPECT_EQ(provider->GetService<MsalSignInSession>(), session->SignInSession());
}

TEST(UserSignInTest, RegistersTheSessionUnlessOneIsThere) {
  host_tests::TestHome home;
  auto section = ConfigurationSection::FromPairs(
      {{"ClientId", "c"}, {"Authority", "https://login.example.com/t"}, {"Scope", "s"}});
  base::ServiceCollection services;
  AddUserSignIn(services, section);
  auto provider = services.BuildServiceProvider();
  auto session = provider->GetRequiredService<MsalSignInSession>();
  EXPECT_EQ(session->Options().ClientId, "c");
  EXPECT_EQ(provider->GetRequiredService<IAccessTokenSource>(),
            std::static_pointer_cast<IAccessTokenSource>(session));
  // Handlers are made anew for each request to the provider, unlike the session, which is shared.
  EXPECT_NE(provider->GetRequiredService<BearerTokenHandler>(),
            provider->GetRequiredService<BearerTokenHandler>());

  base::ServiceCollection preset;
  auto mine = std::make_shared<SignInOptions>(SignInOptions{"mine", "https://login.example.com/m", {"x"}});
  // Options registered beforehand take precedence over the section, so the session carries "mine"
  // and not "c".
  preset.AddSingleton<SignInOptions>(mine);
  AddUserSignIn(preset, section);
  EXPECT_EQ(preset.BuildServiceProvider()->GetRequiredService<MsalSignInSession>()->Options().ClientId,
            "mine");
}

}  // namespace
}  // namespace host
