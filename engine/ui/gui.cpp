/*
 * Runs immediate-mode controls over one shared block of state. GuiPass::Run turns the frame's
 * pointer samples into events, adds a repaint after them, and calls OnGUI on the active behaviours
 * once for each event. A control call takes an id if it can be pressed, moves its rectangle
 * through the innermost scroll view into screen pixels, then answers the current event or, on the
 * repaint, records draw commands. The id of the pressed control stays in the state between events
 * and frames, which ties a drag and release to their press, so controls must be called in a stable
 * order.
 */
#include "engine/ui/gui.h"

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "engine/ui/gui_event.h"
#include "engine/ui/gui_pass.h"
#include "engine/ui/ui_input.h"

namespace engine {

namespace {

// One open scroll view. Both fields already include the views around it, so ToScreen and Clip read
// just the top of the stack.
struct ScrollFrame {
    Vector2 offset;  // view coordinates + offset = screen coordinates
    Rect clip;
};

// Run resets the tints, flags, counter and scroll stack before each OnGUI call; skin, hot, grab
// and last_mouse carry over between events and frames.
struct GuiState {
    GUISkin skin;
    Color color = Color::White;
    Color background = Color::White;
    Color content = Color::White;
    bool enabled = true;
    bool changed = false;
    GuiEvent* current = nullptr;
    int hot = 0;
    int owner = 0;
    int counter = 0;
    // Distance from the start of a scrollbar thumb to the pointer at the press, kept so that the
    // thumb does not jump when the drag begins.
    float grab = 0;
    // Where the repaint looks for hover. (-1, -1) lies outside the screen clip, so it hovers
    // nothing.
    Vector2 last_mouse{-1, -1};
    std::vector<ScrollFrame> scrolls;
    std::vector<GuiDrawCommand> commands;
};

// Created on first use and not destroyed, so it stays reachable while other statics are torn down
// at exit.
GuiState& G() {
    static GuiState* g = new GuiState();
    return *g;
}

Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Rect ToScreen(const Rect& r) {
    auto& g = G();
    if (g.scrolls.empty()) return r;
    return {r.x + g.scrolls.back().offset.x, r.y + g.scrolls.back().offset.y, r.width, r.height};
}

Rect Clip() { return G().scrolls.empty() ? ScreenRect() : G().scrolls.back().clip; }

// Rectangles that do not overlap give one of zero size rather than a negative one, because the far
// edges are raised to the near ones.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = Mathf::Max(a.XMin(), b.XMin()), y0 = Mathf::Max(a.YMin(), b.YMin());
    float x1 = Mathf::Min(a.XMax(), b.XMax()), y1 = Mathf::Min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, Mathf::Max(x0, x1), Mathf::Max(y0, y1));
}

// Takes a rectangle in screen pixels. The clip test keeps a control that is scrolled out of its
// view from reacting where it is not visible.
bool MouseIn(const Rect& screen) {
    auto& g = G();
    Vector2 m = g.current ? g.current->mousePosition : g.last_mouse;
    return screen.Contains(m) && Clip().Contains(m);
}

bool Repainting() { return G().current && G().current->type == GuiEventType::Repaint; }

// Resolves style, tints and clip at the time of the call, so later changes to the GUI colours or
// the skin do not alter a command already recorded.
void Record(GuiDrawCommand::Kind kind, const Rect& screen, const std::string& text, const GUIStyle& style, bool hover,
            bool active, bool on) {
    auto& g = G();
    GuiDrawCommand c;
    c.kind = kind;
    c.rect = screen;
    c.clip = Clip();
    c.text = text;
    c.style = style;
    // On wins over active, and active over hover: a toggle that is on looks the same while
    // pressed.
    const GUIStyleState& state = on ? style.onNormal : active ? style.active : hover ? style.hover : style.normal;
    // A state without a fill of its own borrows the normal one, so a style that sets just
    // normal.background keeps its box when hovered or pressed. The text colour has no such
    // fallback.
    Color back = state.background.a > 0 ? state.background : style.normal.background;
    c.background = g.color * g.background * back;
    c.textColor = g.color * g.content * state.textColor;
    if (!g.enabled) {
        c.background.a *= 0.5f;
        c.textColor.a *= 0.5f;
    }
    c.hover = hover;
    c.active = active;
    c.on = on;
    GuiPass::Record(std::move(c));
}

// A press belongs to the control it began on until its release: true, with the event taken, for
// the release of this control's press.
bool ReleaseHot(int id, GuiEvent* e) {
    if (e->type != GuiEventType::MouseUp || G().hot != id) return false;
    G().hot = 0;
    e->Use();
    return true;
}

// The press-and-release logic shared by buttons and toggles: true on a release over the control.
bool Clickable(int id, const Rect& screen) {
    auto& g = G();
    GuiEvent* e = g.current;
    if (!e) return false;
    switch (e->type) {
        case GuiEventType::MouseDown:
            if (g.enabled && MouseIn(screen)) {
                g.hot = id;
                e->Use();
            }
            return false;
        case GuiEventType::MouseDrag:
            if (g.hot == id) e->Use();
            return false;
        // ReleaseHot must come first: a release outside the control still has to end its press,
        // though it does not count as a click.
        case GuiEventType::MouseUp: return ReleaseHot(id, e) && MouseIn(screen);
        default: return false;
    }
}

// Pressing moves the thumb's centre to the pointer, and dragging keeps it there. The ends may be
// given in descending order, since the value is interpolated from `from` to `to` by a fraction.
float Slider(const Rect& position, float value, float from, float to, bool horizontal) {
    auto& g = G();
    // The id is taken before the early return, so the numbering of later controls does not depend
    // on what this one does.
    int id = GUI::GetControlID();
    GuiEvent* e = g.current;
    if (!e) return value;
    Rect screen = ToScreen(position);
    const GUIStyle& track = horizontal ? g.skin.horizontalSlider : g.skin.verticalSlider;
    const GUIStyle& thumb_style = horizontal ? g.skin.horizontalSliderThumb : g.skin.verticalSliderThumb;
    float thumb = horizontal ? thumb_style.fixedWidth : thumb_style.fixedHeight;
    // The thumb's travel, not the whole track: a 200 pixel slider with a 12 pixel thumb has 188.
    float length = (horizontal ? screen.width : screen.height) - thumb;
    auto from_mouse = [&] {
        float along = horizontal ? e->mousePosition.x - screen.x : e->mousePosition.y - screen.y;
        // Half a thumb is taken off so that the thumb centres on the pointer. With a travel of 188
        // and a thumb of 12, a press 100 pixels along gives (100 - 6) / 188 = 0.5, which is 3 on a
        // range of 0 to 6.
        float t = length > 0 ? Mathf::Clamp01((along - thumb / 2) / length) : 0;
        return from + (to - from) * t;
    };
    switch (e->type) {
        case GuiEventType::MouseDown:
            if (g.enabled && MouseIn(screen)) {
                g.hot = id;
                value = from_mouse();
                g.changed = true;
                e->Use();
            }
            break;
        case GuiEventType::MouseDrag:
            if (g.hot == id) {
                value = from_mouse();
                g.changed = true;
                e->Use();
            }
            break;
        case GuiEventType::MouseUp: ReleaseHot(id, e); break;
        case GuiEventType::Repaint: {
            Record(GuiDrawCommand::Kind::SliderTrack, screen, "", track, MouseIn(screen), g.hot == id, false);
            // Equal ends would divide by zero; the knob then rests at the start. A value outside
            // the range draws at the nearest end but is returned unchanged.
            float t = to != from ? Mathf::Clamp01((value - from) / (to - from)) : 0;
            Rect knob = horizontal ? Rect(screen.x + t * length, screen.y, thumb, screen.height)
                                   : Rect(screen.x, screen.y + t * length, screen.width, thumb);
            Record(GuiDrawCommand::Kind::SliderThumb, knob, "", thumb_style, MouseIn(knob), g.hot == id, false);
            break;
        }
        default: break;
    }
    return value;
}

// One scrollbar of a scroll view; returns the scroll along its axis.
float Scrollbar(const Rect& bar, float scroll, float visible, float total, bool vertical) {
    auto& g = G();
    int id = GUI::GetControlID();
    GuiEvent* e = g.current;
    float max_scroll = Mathf::Max(0.0f, total - visible);
    if (!e) return scroll;
    float bar_length = vertical ? bar.height : bar.width;
    // The thumb covers the visible share of the bar, but at least 10 pixels so that it can still
    // be grabbed. A 200 pixel bar showing 200 of 800 gets a thumb of 50, a travel of 150 and a
    // maximum scroll of 600; a scroll of 300 puts the thumb at 75.
    float thumb_length = total > 0 ? Mathf::Max(10.0f, bar_length * Mathf::Min(1.0f, visible / total)) : bar_length;
    float travel = bar_length - thumb_length;
    float thumb_pos = max_scroll > 0 ? scroll / max_scroll * travel : 0;
    Rect thumb = vertical ? Rect(bar.x, bar.y + thumb_pos, bar.width, thumb_length)
                          : Rect(bar.x + thumb_pos, bar.y, thumb_length, bar.height);
    float mouse = vertical ? e->mousePosition.y : e->mousePosition.x;
    float start = vertical ? bar.y : bar.x;
    switch (e->type) {
        case GuiEventType::MouseDown:
            // The bar arrives in screen pixels and is handled before its own view is pushed, so
            // this tests against the clip of the surrounding view.
            if (!g.enabled || !MouseIn(bar)) break;
            if (MouseIn(thumb)) {
                g.hot = id;
                g.grab = mouse - (start + thumb_pos);
            } else {
                // Paging does not make the bar hot, so dragging on from such a press does not move
                // the thumb. The clamp at the end stops a page from passing either end.
                scroll += mouse < start + thumb_pos ? -visible : visible;  // a page towards the press
            }
            e->Use();
            break;
        case GuiEventType::MouseDrag:
            // A thumb that fills the bar has no travel, and dividing by it would be invalid.
            if (g.hot == id && travel > 0) {
                scroll = Mathf::Clamp01((mouse - g.grab - start) / travel) * max_scroll;
                e->Use();
            }
            break;
        case GuiEventType::MouseUp: ReleaseHot(id, e); break;
        case GuiEventType::Repaint: {
            const GUIStyle& track = vertical ? g.skin.verticalScrollbar : g.skin.horizontalScrollbar;
            const GUIStyle& knob = vertical ? g.skin.verticalScrollbarThumb : g.skin.horizontalScrollbarThumb;
            Record(GuiDrawCommand::Kind::ScrollbarTrack, bar, "", track, MouseIn(bar), false, false);
            Record(GuiDrawCommand::Kind::ScrollbarThumb, thumb, "", knob, MouseIn(thumb), g.hot == id, false);
            break;
        }
        default: break;
    }
    // Also pulls back a scroll that has become too large because the content shrank or the view
    // grew.
    return Mathf::Clamp(scroll, 0.0f, max_scroll);
}

}  // namespace

GuiEvent* GuiEvent::Current() { return G().current; }

// Hands out the live skin, which Run does not reset: a change made in one OnGUI call shows in
// later behaviours and frames.
GUISkin& GUI::Skin() { return G().skin; }
Color GUI::GetColor() { return G().color; }
void GUI::SetColor(const Color& c) { G().color = c; }
Color GUI::GetBackgroundColor() { return G().background; }
void GUI::SetBackgroundColor(const Color& c) { G().background = c; }
Color GUI::GetContentColor() { return G().content; }
void GUI::SetContentColor(const Color& c) { G().content = c; }
bool GUI::Enabled() { return G().enabled; }
void GUI::SetEnabled(bool on) { G().enabled = on; }
bool GUI::Changed() { return G().changed; }
void GUI::SetChanged(bool on) { G().changed = on; }
int GUI::HotControl() { return G().hot; }
void GUI::SetHotControl(int id) { G().hot = id; }

// Ids follow call order: owner 3 gets 12289, 12290 and so on. A control that appears or vanishes
// ahead of others shifts their ids, and a press under way would then pass to a different control.
// One owner has 4096 ids before it runs into those of the next instance id.
int GUI::GetControlID() {
    auto& g = G();
    return g.owner * 4096 + ++g.counter;
}

void GUI::Label(const Rect& position, const std::string& text) { Label(position, text, G().skin.label); }
// Takes no control id, so labels can come and go without shifting the ids of the controls around
// them. The same holds for boxes and textures.
void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    if (Repainting()) Record(GuiDrawCommand::Kind::Label, ToScreen(position), text, style, false, false, false);
}

void GUI::Box(const Rect& position, const std::string& text) { Box(position, text, G().skin.box); }
void GUI::Box(const Rect& position, const std::string& text, const GUIStyle& style) {
    if (Repainting()) Record(GuiDrawCommand::Kind::Box, ToScreen(position), text, style, false, false, false);
}

bool GUI::Button(const Rect& position, const std::string& text) { return Button(position, text, G().skin.button); }
bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
    // Taken on the repaint as well as on pointer events, so that the comparison with the hot id
    // below matches the press.
    int id = GetControlID();
    Rect screen = ToScreen(position);
    if (Repainting()) {
        Record(GuiDrawCommand::Kind::Button, screen, text, style, MouseIn(screen), G().hot == id, false);
        return false;
    }
    return Clickable(id, screen);
}

bool GUI::Toggle(const Rect& position, bool value, const std::string& text) { return Toggle(position, value, text, G().skin.toggle); }
bool GUI::Toggle(const Rect& position, bool value, const std::string& text, const GUIStyle& style) {
    int id = GetControlID();
    Rect screen = ToScreen(position);
    if (Repainting()) {
        Record(GuiDrawCommand::Kind::Toggle, screen, text, style, MouseIn(screen), G().hot == id, value);
        return value;
    }
    if (Clickable(id, screen)) {
        G().changed = true;
        // The toggle stores nothing; the caller has to keep the returned value and pass it in next
        // time.
        return !value;
    }
    return value;
}

float GUI::HorizontalSlider(const Rect& position, float value, float left, float right) {
    return Slider(position, value, left, right, true);
}

float GUI::VerticalSlider(const Rect& position, float value, float top, float bottom) {
    return Slider(position, value, top, bottom, false);
}

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view_rect, bool always_horizontal,
                             bool always_vertical) {
    auto& g = G();
    Rect screen = ToScreen(position);
    float bar_w = g.skin.verticalScrollbar.fixedWidth;
    float bar_h = g.skin.horizontalScrollbar.fixedHeight;
    // Each bar takes room from the other axis, so one can make the other necessary. With 15 pixel
    // bars, a 200 x 200 area and a 190 x 300 view, the vertical bar leaves a width of 185, and 190
    // no longer fits. The last check covers the opposite case, where the horizontal bar takes the
    // height.
    bool vertical = always_vertical || view_rect.height > screen.height;
    bool horizontal = always_horizontal || view_rect.width > screen.width - (vertical ? bar_w : 0);
    if (!vertical && horizontal) vertical = view_rect.height > screen.height - bar_h;
    Rect inner(screen.x, screen.y, screen.width - (vertical ? bar_w : 0), screen.height - (horizontal ? bar_h : 0));
    if (vertical)
        scroll.y = Scrollbar({inner.XMax(), screen.y, bar_w, inner.height}, scroll.y, inner.height, view_rect.height, true);
    else
        scroll.y = 0;
    if (horizontal)
        scroll.x = Scrollbar({screen.x, inner.YMax(), inner.width, bar_h}, scroll.x, inner.width, view_rect.width, false);
    else
        scroll.x = 0;
    // Cut by the surrounding clip, so a nested view cannot show anything outside its parent.
    Rect clip = Intersect(Clip(), inner);
    // Uses the scroll the bars have just returned, so the content follows within the same event.
    // With inner.y 50, view_rect.y 0 and scroll.y 30 the offset is 20, and content at y 30 lands
    // at 50, the top of the view.
    g.scrolls.push_back({{inner.x - view_rect.x - scroll.x, inner.y - view_rect.y - scroll.y}, clip});
    return scroll;
}

void GUI::EndScrollView() {
    auto& g = G();
    // Popping an empty vector is undefined behaviour, so an unmatched call is reported and
    // ignored.
    if (g.scrolls.empty()) {
        Debug::LogError("EndScrollView without a matching BeginScrollView");
        return;
    }
    g.scrolls.pop_back();
}

void GUI::DrawTexture(const Rect& position, Texture2D* texture, ScaleMode mode, bool alpha_blend) {
    if (!Repainting() || !texture || texture->Width() <= 0 || texture->Height() <= 0) return;
    auto& g = G();
    Rect screen = ToScreen(position);
    Rect uv{0, 0, 1, 1};
    float tex_aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // A rectangle without height takes the texture's own aspect, which avoids the division and
    // leaves the picture uncropped.
    float rect_aspect = screen.height > 0 ? screen.width / screen.height : tex_aspect;
    if (mode == ScaleMode::ScaleToFit) {
        // Fitting shrinks the rectangle and centres it: a 200 x 100 texture in a 100 x 100
        // rectangle is drawn 50 high, 25 pixels down.
        if (tex_aspect > rect_aspect) {
            float h = screen.width / tex_aspect;
            screen = {screen.x, screen.y + (screen.height - h) / 2, screen.width, h};
        } else {
            float w = screen.height * tex_aspect;
            screen = {screen.x + (screen.width - w) / 2, screen.y, w, screen.height};
        }
    } else if (mode == ScaleMode::ScaleAndCrop) {
        // Cropping keeps the rectangle and narrows the part shown: the same 200 x 100 texture in a
        // square shows the middle half, uv x 0.25 and width 0.5.
        if (tex_aspect > rect_aspect) {
            float part = rect_aspect / tex_aspect;
            uv = {(1 - part) / 2, 0, part, 1};
        } else if (rect_aspect > 0) {
            float part = tex_aspect / rect_aspect;
            uv = {0, (1 - part) / 2, 1, part};
        }
    }
    GuiDrawCommand c;
    c.kind = GuiDrawCommand::Kind::Texture;
    c.rect = screen;
    c.clip = Clip();
    // The general tint alone applies; the background and content colours and the dimming of
    // disabled controls do not.
    c.background = g.color;
    c.textColor = g.color;
    c.texture = texture;
    c.uv = uv;
    c.alphaBlend = alpha_blend;
    GuiPass::Record(std::move(c));
}

// ---- the pass ----

void GuiPass::Record(GuiDrawCommand command) { G().commands.push_back(std::move(command)); }

// Refers to the live list, which the next Run or Reset empties.
const std::vector<GuiDrawCommand>& GuiPass::Commands() { return G().commands; }

// Drops the press in progress and the hover position along with the commands; the skin keeps its
// changes.
void GuiPass::Reset() {
    auto& g = G();
    g.commands.clear();
    g.scrolls.clear();
    g.hot = 0;
    g.current = nullptr;
    g.last_mouse = {-1, -1};
}

// Works through the frame's pointer events in order and repaints last, so what is drawn reflects
// the changes the events made.
void GuiPass::Run() {
    auto& g = G();
    g.commands.clear();
    float height = static_cast<float>(Screen::Height());
    std::vector<GuiEvent> events;
    for (const PointerSample& s : UiInput::ThisFrame()) {
        if (s.id > 0) continue;  // the mouse and the first finger only
        GuiEvent e;
        // Pointer samples measure y from the bottom and the GUI from the top: on a screen 600
        // high, a y of 100 becomes 500.
        e.mousePosition = {s.position.x, height - s.position.y};
        switch (s.phase) {
            case PointerPhase::Began: e.type = GuiEventType::MouseDown; e.clickCount = 1; break;
            case PointerPhase::Moved: e.type = GuiEventType::MouseDrag; break;
            case PointerPhase::Ended:
            case PointerPhase::Canceled: e.type = GuiEventType::MouseUp; break;
            case PointerPhase::Hover: e.type = GuiEventType::MouseMove; break;
            // Here `continue` moves on to the next sample, so a pointer at rest adds no event.
            case PointerPhase::Stationary: continue;
        }
        events.push_back(e);
    }
    GuiEvent repaint;
    repaint.type = GuiEventType::Repaint;
    events.push_back(repaint);

    for (GuiEvent& e : events) {
        // Copied before any control runs, because Use() overwrites the type and the checks after
        // the pass need the original.
        GuiEventType type = e.type;
        if (type == GuiEventType::Repaint) e.mousePosition = g.last_mouse;
        Lifecycle::ForEachActiveBehaviour([&](Behaviour* b) {
            // The behaviours share one event object, so once a control takes it, behaviours called
            // later see it as used.
            g.current = &e;
            g.owner = b->GetInstanceID();
            g.counter = 0;
            g.color = g.background = g.content = Color::White;
            g.enabled = true;
            g.changed = false;
            // Discards a view that the previous behaviour left open, which would otherwise shift
            // and clip this one's controls.
            g.scrolls.clear();
            Lifecycle::Call([b] { b->OnGUI(); });
        });
        if (type != GuiEventType::Repaint) g.last_mouse = e.mousePosition;
        // A finger that lifted leaves nothing hovered.
        if (type == GuiEventType::MouseUp) g.last_mouse = {-1, -1};
    }
    // With no current event, controls called outside the pass neither react nor record.
    g.current = nullptr;
    g.scrolls.clear();
}

}  // namespace engine
