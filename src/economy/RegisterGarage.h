#pragma once

namespace farm {

/// The garages, the upgrade menu and the showroom.
void RegisterGarageComponents();

}  // namespace farm
