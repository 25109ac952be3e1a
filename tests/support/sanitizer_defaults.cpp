// The test binary takes the same sanitizer defaults as the game (see the header).
#include "app/sanitizer_defaults.h"
