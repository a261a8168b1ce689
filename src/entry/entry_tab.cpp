#include "entry/entry_tab.h"
