#include "MyutyFiles.h"
