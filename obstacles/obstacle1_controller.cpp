#include "obstacles/obstacle1_controller.h"
