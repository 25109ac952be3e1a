#include "track/object_stream.h"

#include "platform/scene.h"

namespace tr {

void StreamTrackObjects(const std::vector<TrackObj>& records, float distance,
                        const StreamWindow& window, Scene& scene,
                        const std::function<void(GameObject&)>& before_destroy) {
    for (const TrackObj& record : records) {
        const float D = record.Distance;
        // Far ahead nothing can happen to a record, switched on or off: skip it before
        // touching the object (the handle test is the step's main cost).
        if (D >= distance + window.ahead) continue;
        GameObject* obj = record.Object.get();
        if (!obj) continue;
        if (obj->activeSelf()) {
            if (D < distance - window.destroy_behind) {
                if (before_destroy) before_destroy(*obj);
                scene.Destroy(*obj);
            }
        } else if (D < distance + window.ahead && D > distance - window.behind) {
            obj->SetActive(true);
        }
    }
}

}  // namespace tr
