/*
 * Forwards path and position queries to the active mesh that the current engine's NavMeshService
 * holds. Each call looks the service up again, so nothing is cached here, and a missing engine or
 * mesh turns a query into a plain failure with its output reset.
 */
#include "platform/nav/NavMesh.h"

#include "platform/core/Engine.h"

namespace farm {
namespace {

NavMeshService* Service() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<NavMeshService>() : nullptr;
}

}  // namespace

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path,
                            int maxCorners) {
    NavMeshService* service = Service();
    if (!service || !service->active) {
        path.ClearCorners();
        return false;
    }
    return service->active->CalculatePath(from, to, areaMask, path, maxCorners);
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavMeshService* service = Service();
    if (!service || !service->active) {
        hit = {};
        return false;
    }
    return service->active->SamplePosition(source, hit, maxDistance, areaMask);
}

std::shared_ptr<NavMeshData> NavMesh::data() {
    NavMeshService* service = Service();
    return service ? service->active : nullptr;
}

// Without a current engine the mesh is dropped.
void NavMesh::SetData(std::shared_ptr<NavMeshData> data) {
    if (NavMeshService* service = Service()) service->active = std::move(data);
}

// Compares pointers first, so an owner withdrawing its old mesh can't clear one that someone else
// has set since.
void NavMesh::RemoveData(const std::shared_ptr<NavMeshData>& data) {
    NavMeshService* service = Service();
    if (service && service->active == data) service->active.reset();
}

}  // namespace farm
