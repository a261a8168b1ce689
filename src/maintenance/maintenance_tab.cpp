#include "maintenance/maintenance_tab.h"
