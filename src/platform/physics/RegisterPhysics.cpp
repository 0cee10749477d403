/*
 * Adds the physics component types to the shared ComponentRegistry one by one, then hands over to
 * the terrain module for its own types. The single entry point gives callers both sets, so scene
 * data that holds a terrain collider can also name the terrain it refers to. A new collider or
 * body type needs its own line here.
 */
#include "platform/physics/RegisterPhysics.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/terrain/RegisterTerrain.h"
#include "platform/terrain/Terrain.h"  // the collider's reference field needs the full type

namespace farm {

void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<BoxCollider>();
    r.Register<SphereCollider>();
    r.Register<CapsuleCollider>();
    r.Register<MeshCollider>();
    r.Register<TerrainCollider>();
    r.Register<WheelCollider>();
    r.Register<CharacterController>();
    r.Register<Rigidbody>();
    r.Register<ConfigurableJoint>();
    // A terrain collider needs its terrain.
    RegisterTerrainComponents();
}

}  // namespace farm
