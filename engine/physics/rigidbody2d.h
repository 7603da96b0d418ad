#pragma once
// A body that carries the colliders of its object and of its children. Dynamic bodies fall
// under gravity (times `gravityScale`) and are moved by the simulation, which writes their pose
// back to the transform; kinematic and static ones follow their transform. Moving a transform by
// hand always teleports its body. Switching a body to kinematic or static stops it.
#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

template <>
struct EnumInfo<RigidbodyType2D> {
    static constexpr EnumEntry<RigidbodyType2D> entries[] = {{RigidbodyType2D::Dynamic, "Dynamic"},
                                                             {RigidbodyType2D::Kinematic, "Kinematic"},
                                                             {RigidbodyType2D::Static, "Static"}};
};

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D BodyType() const { return body_type_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return body_type_ == RigidbodyType2D::Kinematic; }
    // True makes it kinematic, false dynamic.
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    float GravityScale() const { return gravity_scale_; }
    void SetGravityScale(float scale);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angular_drag_; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return freeze_rotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated takes no part in physics: no motion, no triggers, no queries.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // --- motion (world units, degrees) ---
    Vector2 Velocity() const;
    void SetVelocity(const Vector2& v);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 Position() const;
    float Rotation() const;
    // Moves the body; the transform follows after the next step.
    void MovePosition(const Vector2& position);
    void MoveRotation(float degrees);
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    // In physics now (an active object).
    bool HasBody() const { return body_ != nullptr; }

private:
    friend class PhysicsWorld;
    void ApplySettings();

    RigidbodyType2D body_type_ = RigidbodyType2D::Dynamic;
    float gravity_scale_ = 1.0f;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angular_drag_ = 0.05f;
    bool freeze_rotation_ = false;
    bool simulated_ = true;

    b2Body* body_ = nullptr;
    // The pose last exchanged with the transform (x, y, angle in radians).
    float synced_[3] = {0, 0, 0};
};

}  // namespace engine
