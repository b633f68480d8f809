/*
 * Builds a network's redirection address by appending a fixed path for each network number to the
 * configured studio server.
 */
#include "shop/SocialPages.h"

#include "shell/GameSettings.h"

namespace shop {

std::string socialPageUrl(double network) {
  const std::string& server = shell::gameSettings().studioServer;
  if (network == 1) return server + "/prod/redirection/social_facebook.html";
  if (network == 2) return server + "/prod/redirection/social_zorvexplus.html";
  if (network == 3) return server + "/prod/redirection/social_twitter.html";
  // Any number other than 1, 2 or 3 falls through to the bare server.
  return server;
}

}  // namespace shop
