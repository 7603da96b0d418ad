#pragma once
// A book of pages in the scene (its children, in order) whose turning position moves towards the
// page it is set to; the page nearest the turning position is shown, the others are hidden.
#include "engine/core/behaviour.h"

namespace engine {

class PageTurningBook : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    // The turning position, in pages; equal to the set page once the book rests.
    float GetPage() const { return position_; }
    // The page the book is set to.
    int GetCurrentPage() const { return page_; }
    // Turns towards the page, at once when forced; clamped to the pages there are.
    void SetPage(int page, bool force);
    int PageCount() const;

    // Pages a second while turning.
    float turnSpeed = 4;

private:
    void ShowNearest();

    int page_ = 0;
    float position_ = 0;
};

}  // namespace engine
