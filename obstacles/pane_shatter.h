#pragma once
// A glass pane that the runner's dash breaks. The runner's own contact handling decides what
// the contact costs (nothing, in the air after the dash); this only shows it: when the runner
// goes through in that state, the pane's mesh hides and its shards burst out. A pane met any
// other way stays whole. The pane is drawn by the MeshRenderer on its own object.
#include "platform/component.h"

namespace tr {

class ParticleSystem;

class PaneShatter : public ComponentOf<PaneShatter> {
  public:
    Ref<ParticleSystem> Shards;  // the burst, on a child of the pane; optional

    void OnTriggerEnter(GameObject& other) override;
    void RemapRefs(const CloneMap& map) override;
    bool broken() const { return broken_; }

  private:
    bool broken_ = false;
};

}  // namespace tr
