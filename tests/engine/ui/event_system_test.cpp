/*
 * Checks which object receives a press, click, drag or drop, and in what order. The tests lay
 * overlapping rects on canvases, send pointer phases or taps at screen points, and read the
 * outcome from click counters or from a journal that recorder components append to. On the 800 x
 * 600 screen a rect centred on its canvas is hit at (400, 300). The last test queues input and
 * runs frames instead, so that UI and colliders compete for one touch.
 */
#include "engine/ui/event_system.h"

#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/data/instantiate.h"
#include "engine/data/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/input/pointer_targets.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes every pointer event it gets into the journal, prefixed by its object's name.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    Journal* journal = nullptr;
    bool drags = true;
    // The journal is not checked for null, so a test sets it right after AddComponent, before a
    // pointer event can arrive. An entry reads like List.Drop.
    void Note(const char* what) { journal->push_back(GetGameObject()->Name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData&) override { Note("Drop"); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
};

// A press-only handler (a control that does not drag).
class PressRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Journal* journal = nullptr;
    void Note(const char* what) { journal->push_back(GetGameObject()->Name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
};

class EventSystemTest : public UiTest {
protected:
    // The Image is what a hit lands on and the Button is what reacts to it, so tests can switch
    // off either one alone. The listener keeps the pointer, so the int behind clicks must outlive
    // the last tap on the button.
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, int* clicks) {
        RectTransform* rect = MakeRect(name, parent, at, size);
        rect->GetGameObject()->AddComponent<Image>();
        auto* button = rect->GetGameObject()->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, ClickReachesTheTopMostTargetOnly) {
    Canvas* canvas = MakeCanvas();
    int below = 0, above = 0, other_canvas = 0;
    // Below covers x 300 to 500 and Above 350 to 450, so the tap at 400 lies in both and sibling
    // order decides.
    MakeButton("Below", canvas->GetTransform(), {0, 0}, {200, 200}, &below);
    Button* top = MakeButton("Above", canvas->GetTransform(), {0, 0}, {100, 100}, &above);
    const Vector2 centre{400, 300};

    Tap(centre);
    EXPECT_EQ(above, 1) << "the later sibling is drawn on top";
    EXPECT_EQ(below, 0);

    // This leaves the Image as a raycast target, so the hit still ends at Above and neither
    // counter moves.
    top->SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(above, 1) << "a control that is not interactable ignores the click";
    EXPECT_EQ(below, 0) << "but it still stops the click";

    top->GetGameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(centre);
    EXPECT_EQ(below, 1) << "a graphic that is not a raycast target lets the click through";

    // A canvas with a higher sorting order covers the first one, whenever it was made.
    Canvas* front = MakeCanvas("Front", 5);
    MakeButton("Cover", front->GetTransform(), {0, 0}, {50, 50}, &other_canvas);
    Tap(centre);
    EXPECT_EQ(other_canvas, 1);
    EXPECT_EQ(below, 1);
    // Order 10 beats 5, so the first canvas is in front again. Above still lets hits through from
    // the earlier step, which is why the tap counts for Below.
    canvas->SetSortingOrder(10);
    Tap(centre);
    EXPECT_EQ(below, 2);
}

TEST_F(EventSystemTest, MasksAndCanvasGroupsRuleOutHits) {
    Canvas* canvas = MakeCanvas();
    int behind = 0, masked = 0;
    MakeButton("Behind", canvas->GetTransform(), {0, 0}, {400, 400}, &behind);
    // A 100 x 100 view with a 300 wide button inside it: only the middle part can be hit.
    RectTransform* view = MakeRect("View", canvas->GetTransform(), {0, 0}, {100, 100});
    view->GetGameObject()->AddComponent<Image>()->SetRaycastTarget(false);
    view->GetGameObject()->AddComponent<Mask>();
    MakeButton("Wide", view, {0, 0}, {300, 50}, &masked);

    Tap({400, 300});
    EXPECT_EQ(masked, 1);
    // Wide spans x 250 to 550 and Behind 200 to 600, so 520 lies in both, but the view ends at
    // 450.
    Tap({520, 300});
    EXPECT_EQ(masked, 1) << "outside the mask the button cannot be hit";
    EXPECT_EQ(behind, 1) << "the click goes to what is visible there";

    auto* group = view->GetGameObject()->AddComponent<CanvasGroup>();
    // The group sits on the view yet decides for the button inside it: the hit passes Wide and
    // lands on Behind.
    group->SetBlocksRaycasts(false);
    Tap({400, 300});
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(behind, 2);

    group->SetBlocksRaycasts(true);
    // Unlike the case above, the hit now ends at Wide, which ignores it, so Behind stays at 2.
    group->SetInteractable(false);
    Tap({400, 300});
    EXPECT_EQ(masked, 1) << "the group switches the interaction of its controls off";
    EXPECT_EQ(behind, 2);
}

TEST_F(EventSystemTest, DragTakesThePressFromTheControlAndEventsComeInOrder) {
    Journal journal;
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeRect("List", canvas->GetTransform(), {0, 0}, {300, 300});
    list->GetGameObject()->AddComponent<Image>();
    list->GetGameObject()->AddComponent<Recorder>()->journal = &journal;
    RectTransform* item = MakeRect("Item", list, {0, 0}, {100, 100});
    item->GetGameObject()->AddComponent<Image>();
    // The item handles presses and its parent handles drags, so one touch is split between them:
    // Down goes to the item, while the drag events climb to the list.
    item->GetGameObject()->AddComponent<PressRecorder>()->journal = &journal;

    Pointer(PointerPhase::Began, {400, 300});
    Pointer(PointerPhase::Moved, {405, 300});  // below the drag threshold
    // At 30 pixels from the press the threshold is passed. This one move begins the drag, takes
    // the press from the item with an Up, and also sends the first Drag.
    Pointer(PointerPhase::Moved, {430, 300});
    Pointer(PointerPhase::Moved, {440, 310});
    Pointer(PointerPhase::Ended, {440, 310});
    // No Item.Click follows, because the item lost its press when the drag began. Drop comes
    // before EndDrag and goes to the list, since (440, 310) still lies in its 300 x 300 rect. The
    // closing Exit comes from lifting the touch, not from moving away.
    EXPECT_EQ(journal, (Journal{"List.Enter", "Item.Down", "List.InitDrag", "List.BeginDrag", "Item.Up", "List.Drag",
                                "List.Drag", "List.Drop", "List.EndDrag", "List.Exit"}));

    journal.clear();
    Tap({400, 300});
    EXPECT_EQ(journal, (Journal{"List.Enter", "Item.Down", "List.InitDrag", "Item.Up", "Item.Click", "List.Exit"}))
        << "without a drag the item gets its click";
}

TEST_F(EventSystemTest, DisabledEventSystemSendsNothing) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("B", canvas->GetTransform(), {0, 0}, {100, 100}, &clicks);
    // Kept in a variable because Current() returns null while the system is disabled, and the test
    // has to switch it on again.
    EventSystem* system = EventSystem::Current();
    system->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Tap({400, 300});
    EXPECT_EQ(clicks, 0);
    system->SetEnabled(true);
    Pointer(PointerPhase::Began, {400, 300});
    EXPECT_TRUE(system->IsPointerOverGameObject(0));
    Pointer(PointerPhase::Ended, {400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(system->IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
}

// A receiver of calls bound in scene data.
class Receiver : public Behaviour {
public:
    int hits = 0;
    int last = 0;
    void Hit(int amount) {
        ++hits;
        last = amount;
    }
    void Reflect(FieldVisitor& f) override { f.Method("Hit", &Receiver::Hit); }
};

TEST_F(EventSystemTest, SceneDataBindsAButtonToAMethodByName) {
    TypeRegistry::Register<Receiver>("Receiver");
    // The button carries three calls: Hit with 5 on a component, SetActive with false on an object
    // that comes later in the document, and a method that does not exist. The targets are named by
    // id and lie inside the panel, so a copy of the panel can point to its own parts.
    Json doc = Json::parse(R"({"objects": [{"name": "Panel", "id": "panel",
        "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
        "components": [{"type": "Receiver", "id": "receiver"}],
        "children": [
          {"name": "Button", "transform": {"type": "RectTransform", "sizeDelta": [80, 40]},
           "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
              {"target": {"ref": "receiver"}, "method": "Hit", "argument": 5},
              {"target": {"ref": "hint"}, "method": "SetActive", "argument": false},
              {"target": {"ref": "panel"}, "method": "NoSuchMethod"}]}}]},
          {"name": "Hint", "id": "hint", "transform": {"type": "RectTransform"}}]}]})");
    std::vector<GameObject*> roots;
    ASSERT_TRUE(SceneFile::Build(doc, roots, "test"));
    Canvas* canvas = MakeCanvas();
    GameObject* panel = Instantiate(roots[0], canvas->GetTransform(), false);
    Object::DestroyImmediate(roots[0]);

    auto* button = panel->GetTransform()->Find("Button")->GetGameObject()->GetComponent<Button>();
    // The call to the unknown method stays in the list, and it does not keep the other two from
    // running.
    ASSERT_EQ(button->onClick.GetPersistentEventCount(), 3);
    TapCentre(static_cast<RectTransform*>(button->GetTransform()));
    auto* receiver = panel->GetComponent<Receiver>();
    EXPECT_EQ(receiver->hits, 1) << "the copy's call targets the copy's receiver";
    EXPECT_EQ(receiver->last, 5);
    EXPECT_FALSE(panel->GetTransform()->Find("Hint")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(logs.Contains(LogType::Error, "no method 'NoSuchMethod' on 'Panel(Clone)'"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class PressCounter : public Behaviour {
public:
    int downs = 0;
    void OnMouseDown() override { ++downs; }
};

TEST_F(EventSystemTest, UiIsPressedBeforeTheCollidersBelowIt) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();  // 60 pixels a unit on the 600 pixel high screen
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider2D>()->SetSize({2, 2});  // pixels 340 to 460 across
    auto* presses = box->AddComponent<PressCounter>();
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    // The button covers x 350 to 450 and the box 340 to 460, which leaves a strip of 10 pixels on
    // each side where a press reaches the box; 455 lies in it.
    Button* button = MakeButton("Button", canvas->GetTransform(), {0, 0}, {100, 100}, &clicks);

    // Through the input system, as a back end or the runner reports a touch.
    Input::QueuePointerDown({400, 300});
    // Queued input is handled when a frame runs, so the press and the release each get a frame.
    Frames(1);
    Input::QueuePointerUp({400, 300});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses->downs, 0) << "the button covers the box";

    Input::QueuePointerDown({455, 300});
    Frames(1);
    Input::QueuePointerUp({455, 300});
    Frames(1);
    EXPECT_EQ(presses->downs, 1) << "beside the button the box is pressed";
    EXPECT_EQ(clicks, 1);

    // The same call serves rects and colliders: the box sits at the world origin, which the main
    // camera shows at the middle of the screen.
    auto at = PointerTargets::ScreenPointOf(button->GetGameObject());
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(*at, Vector2(400, 300)) << "a scripted tap presses the centre of the rect";
    EXPECT_EQ(PointerTargets::ScreenPointOf(box), Vector2(400, 300));
}

}  // namespace
}  // namespace engine
