#pragma once

#include <string>

namespace urchin {

/// Hands an http or https address to the system's browser, without a shell. Logs any other address, and a failure.
void OpenInBrowser(const std::string& url);

}  // namespace urchin
