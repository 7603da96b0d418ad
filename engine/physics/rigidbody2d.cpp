/*
 * Keeps the settings of a 2D body in plain fields and copies them to a Box2D body whenever there
 * is one. PhysicsWorld is asked to make the body on enable and to destroy it on disable. Setters
 * store the value first and then run ApplySettings, so a value set without a body is kept in its
 * field. Motion calls go straight to the body: without one, writes are dropped and reads give zero
 * or the transform's pose.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/mathf.h"
#include "engine/data/reflect.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() { PhysicsWorld::DestroyBody(this); }

void Rigidbody2D::Reflect(FieldVisitor& f) {
    f("bodyType", body_type_);
    f("gravityScale", gravity_scale_);
    f("mass", mass_);
    f("drag", drag_);
    f("angularDrag", angular_drag_);
    f("freezeRotation", freeze_rotation_);
    f("simulated", simulated_);
    // Loading writes the fields directly, past the setters, so a live body has to be brought up to
    // date here.
    if (f.GetMode() == FieldVisitor::Mode::Load) ApplySettings();
}

void Rigidbody2D::OnEnable() { PhysicsWorld::CreateBody(this); }

void Rigidbody2D::OnDisable() { PhysicsWorld::DestroyBody(this); }

void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    b2BodyType type = ToB2(body_type_);
    // Only a real change of type may clear the velocities; otherwise every setter, even SetDrag,
    // would stop a moving body.
    if (body_->GetType() != type) {
        body_->SetType(type);
        // A body that stops falling stays where it is.
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0);
    }
    body_->SetGravityScale(gravity_scale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angular_drag_);
    body_->SetFixedRotation(freeze_rotation_);
    if (body_->IsEnabled() != simulated_) body_->SetEnabled(simulated_);
    // Must stay after SetType and SetFixedRotation: when either changes something, Box2D
    // recomputes the mass from the fixtures and would overwrite this one.
    if (body_type_ == RigidbodyType2D::Dynamic && mass_ > 0) {
        // The mass is a setting, not the sum of the colliders' densities.
        b2MassData md;
        body_->GetMassData(&md);
        // Inertia scales with the mass: colliders giving mass 2 and inertia 0.5 under a mass_ of 6
        // make scale 3 and inertia 1.5.
        float scale = md.mass > 0 ? mass_ / md.mass : 1.0f;
        md.I *= scale;
        md.mass = mass_;
        // Box2D does not turn a body of zero inertia, so one without any gets a positive value.
        if (md.I <= 0) md.I = mass_;
        body_->SetMassData(&md);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    body_type_ = type;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravity_scale_ = scale;
    ApplySettings();
}

void Rigidbody2D::SetMass(float mass) {
    // The floor keeps the mass above 0, which ApplySettings requires before it sets one.
    mass_ = mass < 0.0001f ? 0.0001f : mass;
    ApplySettings();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angular_drag_ = drag;
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freeze_rotation_ = freeze;
    ApplySettings();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    ApplySettings();
}

Vector2 Rigidbody2D::Velocity() const {
    if (!body_) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vector2& v) {
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::Position() const {
    if (!body_) return Vector2(GetTransform()->Position());
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : GetTransform()->EulerAngles().z;
}

// A jump, not a sweep: nothing between the two places is hit, and angle and velocity are kept.
void Rigidbody2D::MovePosition(const Vector2& position) {
    if (body_) body_->SetTransform({position.x, position.y}, body_->GetAngle());
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (body_) body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
}

// A force acts over the next step, while an impulse changes velocity at once: 6 on a mass of 2
// adds 3. Both wake a sleeping body.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

}  // namespace engine
