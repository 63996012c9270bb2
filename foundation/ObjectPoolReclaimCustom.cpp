/*
 * Supplies an empty reset step that derived components replace.
 */
#include "foundation/ObjectPoolReclaimCustom.h"

namespace mz {

void ObjectPoolReclaimCustom::OnReclaim() {}

}  // namespace mz
