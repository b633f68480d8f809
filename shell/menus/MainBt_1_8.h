#pragma once

#include "shell/menus/LinkButton.h"

namespace shell {

// A push button with a caption or icon (shell/menus/LinkButton.h).
class MainBt_1_8 : public LinkButton {};

}  // namespace shell
