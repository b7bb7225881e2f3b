#pragma once

#include <string>

namespace urchin {

/// Hands an http or https address, or the LINE messenger's send-text link, to the system without a shell. Logs any
/// other address, and a failure.
void OpenInBrowser(const std::string& url);

}  // namespace urchin
