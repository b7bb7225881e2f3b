#pragma once

#include <map>
#include <string>

#include "engine/net/Form.h"

namespace urchin {

/// Gains that have left the pending ones for the server. The local save keeps them, with their key, from before they
/// are first sent until the server's answer to them has been read, so that every send of them is the same request.
struct KeptGains {
  std::string key;  ///< The request_key of each of their sends.
  std::string command;
  Form args;                ///< What the command asks besides the gains.
  std::map<int, int> coin;  ///< By the species that earned it; 0 for money that an older file kept without one.
  std::map<int, int> unis;  ///< By species.
  std::map<int, int> materials;
  int refusals = 0;  ///< Once refused, they go apart, and what is refused again is given up.
  // Not kept in the file.
  bool isSending = false;   ///< A request carries them now, or an offer to resend it stands.
  bool isRefused = false;   ///< The server has just refused them.
  bool isAnswered = false;  ///< The server has taken them.
};

}  // namespace urchin
