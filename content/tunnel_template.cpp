#include "content/builders.h"
#include "platform/scene.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr {

GameObject& BuildTunnelTemplate(Scene& scene) {
    GameObject& tunnel = scene.CreateTemplate("Tunnel");
    tunnel.AddComponent<TunnelGenerator>();
    tunnel.AddComponent<ObstacleGenerator>();
    return tunnel;
}

}  // namespace tr
