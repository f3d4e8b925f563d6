#include "framework/purchases/PaymentManager.h"

namespace Orrivane::Core {

void PaymentManager::Initialize() {}

}  // namespace Orrivane::Core
