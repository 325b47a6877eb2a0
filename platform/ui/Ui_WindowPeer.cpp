#include "Ui_WindowPeer.h"

namespace Ui
{

WindowPeer::~WindowPeer() = default;

} // namespace Ui
