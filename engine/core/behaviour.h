#pragma once
// Base of every scripted component: the enabled switch, the per-frame callbacks, resumable
// routines and invocation of methods by name.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider2D;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return enabled_; }
    bool IsActiveAndEnabled() const;

    // Per-frame and event callbacks; all optional.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnGUI() {}

    // Routines. The first step runs at once, inside the call. A routine ends with its behaviour's
    // object (destroyed or deactivated); disabling the behaviour alone does not stop it.
    Coroutine StartCoroutine(std::shared_ptr<Enumerator> routine);
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(const Enumerator* routine);
    void StopAllCoroutines();

    // Calls a method of this behaviour's reflected method table after `delay` seconds of scaled time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeat_rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    bool HasStarted() const { return started_; }

private:
    friend class Lifecycle;
    bool enabled_ = true;
    bool started_ = false;
    bool start_queued_ = false;
    int update_slot_ = -1;
};

}  // namespace engine
