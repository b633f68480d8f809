#pragma once

#include <string>

namespace shop {

// The studio's redirection page of social network n (1..3): the studio's web server
// (GameSettings::studioServer) and "/prod/redirection/social_<network>.html". Opened by the
// home page's and the follow-us box's network buttons. Any other n gives the studio's server
// alone.
std::string socialPageUrl(double network);

}  // namespace shop
