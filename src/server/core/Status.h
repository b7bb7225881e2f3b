#pragma once

namespace urchin::server {

// The HTTP statuses that the server answers with; see docs/protocol.md.
inline constexpr int kStatusOk = 200;
inline constexpr int kStatusNotFound = 404;
inline constexpr int kStatusLengthRequired = 411;
inline constexpr int kStatusFailed = 500;
inline constexpr int kStatusRefused = 501;

}  // namespace urchin::server
