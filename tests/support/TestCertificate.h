#pragma once

#include <filesystem>

namespace test_support {

// A self-signed certificate for 127.0.0.1 and localhost, written as "cert.pem" with its key "key.pem"
// into `directory`; the test servers serve it and hand it to the client as the only CA to trust.
void MakeCertificate(const std::filesystem::path& directory);

}  // namespace test_support
