#include "ui/QtPorts.h"
