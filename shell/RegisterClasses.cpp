#include "shell/RegisterClasses.h"

#include "shell/MainTimeline.h"
#include "shell/VornakMc_2_12.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/device/NattiveApplication_1.h"

namespace shell {

void registerClasses(rt::ClassRegistry& classes) {
  classes.add<MainTimeline>("MainTimeline");
  classes.add<VornakMc_2_12>("VornakMc_2_12");
  classes.add<NattiveApplication_1>("NattiveApplication_1");
  classes.add<FpsRate_Mc_299>("FpsRate_Mc_299");
}

}  // namespace shell
