#pragma once

namespace urchin {

// What the game server's status codes mean to the client.
inline constexpr int kNoResponse = 0;
inline constexpr int kStatusOk = 200;
inline constexpr int kStatusGarbled = 500;  ///< Also stands for a 200 whose body is no JSON.
inline constexpr int kStatusRefused = 501;
inline constexpr int kStatusMaintenance = 502;

}  // namespace urchin
