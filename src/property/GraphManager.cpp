#include "GraphManager.h"

#include "frame/SavedGameIO.h"

namespace kestrava {

void GraphManager::drawGraph() {}

}  // namespace kestrava
