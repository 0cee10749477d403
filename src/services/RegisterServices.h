/*
 * Declares the call that registers the service components by type.
 */
#pragma once

namespace farm {
void RegisterServicesComponents();
}
