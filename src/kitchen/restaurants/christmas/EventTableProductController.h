#pragma once
#include "kitchen/ProductController.h"

// The Christmas table's list of sources.
class EventTableProductController : public ProductController {
    ENGINE_COMPONENT(EventTableProductController)
};
