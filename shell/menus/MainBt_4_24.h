#pragma once

#include "shell/menus/LinkButton.h"

namespace shell {

// A push button with a caption or icon (shell/menus/LinkButton.h).
class MainBt_4_24 : public LinkButton {};

}  // namespace shell
