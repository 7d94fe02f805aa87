#include "Myutyfunc.h"
