#pragma once

// The shop generator lives in its own library now (bench/shopdata).
#include "shopdata/ShopData.h"
