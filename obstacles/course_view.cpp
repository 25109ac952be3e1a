/*
 * Reads the game manager afresh on each call; callers must check both pointers for null.
 */
#include "obstacles/course_view.h"

#include "core/archon.h"
#include "core/game_manager.h"

namespace tr {

CourseView CurrentCourse() {
    GameManager& manager = Archon::Instance().GameManager();
    return {manager.TunnelGenerator.get(), manager.PlayerController.get(), manager.Round};
}

}  // namespace tr
