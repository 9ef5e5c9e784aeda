// What the sky tabs' widget tests share: London with the summer hour of 2015 and a mouse
// press on a control.
#pragma once

#include "support/london_home.h"
#include "support/user_input.h"
