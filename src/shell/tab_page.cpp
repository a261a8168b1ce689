// The moc output of TabPage (its signals) is compiled with this file.
#include "shell/tab_page.h"
