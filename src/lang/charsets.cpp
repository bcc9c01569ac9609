#include "lang/charsets.h"
