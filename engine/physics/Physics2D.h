#pragma once

#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ContactBits.h"
#include "engine/physics/LayerMatrix.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class BoxCollider;
class GameObject;

struct RaycastHit {
    BoxCollider* Collider = nullptr;
    Vec2 Point;
    float Distance = 0.0f; // 0 when the ray starts inside the box
};

// The world's trigger physics (World::GetSystem<Physics2D>()). Each physics step it
// finds, for every enabled trigger box, the enabled boxes on layers the trigger's layer
// sees that overlap it, compares with the previous step, and tells the receivers
// (ITriggerReceiver) on the trigger's object:
//   - exit for every box that stopped overlapping, changed to a layer not seen, or was
//     disabled or deactivated since the previous step (also when it is back and still
//     overlapping: then an enter follows the exit in the same step);
//   - enter for every box that newly overlaps.
// Trigger boxes see each other like plain boxes. All of a step's exits are delivered
// before its enters, each group ordered by the trigger's registration (the first Awake
// of its collider), then by the other box's registration. Detection of the whole step
// is finished before the first delivery, so receivers may disable, deactivate or
// destroy boxes while they are told; that shows in the next step.
//
// A destroyed box cannot wait for the next step: its exits (from the triggers that
// held it and, as a trigger, its own) are delivered when it is destroyed, at the
// frame's safe point, while it is still alive. A scene unloaded as a whole delivers
// none to the receivers inside it.
class Physics2D : public System, private TransformWatcher {
public:
    explicit Physics2D(World& world);
    ~Physics2D() override;

    LayerMatrix& GetLayerMatrix() { return _layers; }
    const LayerMatrix& GetLayerMatrix() const { return _layers; }

    void OnPhysicsStep() override;

    // Enabled boxes on the mask's layers that contain the point, in registration order.
    std::vector<BoxCollider*> OverlapPoint(Vec2 point, LayerMask layerMask = AllLayers) const;
    // The nearest enabled box on the mask's layers that the ray meets within `distance`
    // (any length of `direction` but zero); ties go to the earlier registered box.
    std::optional<RaycastHit> Raycast(
        Vec2 origin, Vec2 direction, float distance, LayerMask layerMask = AllLayers) const;
    // Every such box, nearest first.
    std::vector<RaycastHit> RaycastAll(
        Vec2 origin, Vec2 direction, float distance, LayerMask layerMask = AllLayers) const;

    // Whether `other` was inside `trigger` at the last step.
    bool IsTouching(const BoxCollider& trigger, const BoxCollider& other) const;
    std::size_t ContactCount() const;

private:
    friend class BoxCollider;

    // The collider's settings are copied here (Refresh), so the step reads the slot
    // and the object's transform but not the collider itself.
    static constexpr std::uint32_t NoColumn = ~std::uint32_t { 0 };

    struct Slot {
        BoxCollider* Collider = nullptr;
        GameObject* Object = nullptr;
        Vec2 Size;
        Vec2 Offset;
        // The world box and the object's layer, as measured at the first step after it moved.
        Bounds Box;
        int Layer = 0;
        bool Trigger = false;
        std::uint32_t Order = 0;
        bool Live = false;
        bool InBucket = false; // in its layer's bucket
        bool Listed = false; // in _byOrder
        bool Dropped = false; // went out of play since the last step
        bool FoundContacts = false; // as a trigger, in this step's search
        // The measuring round in which its transform, layer or shape last changed: moved
        // since the last measure while it is the current round.
        std::uint32_t MovedIn = 0;
        std::uint32_t NextOnObject = 0; // the next slot of a box on the same object (set by Watch)
        // Its bit in the contact rows (and its row as a trigger) while it is in play.
        std::uint32_t Column = NoColumn;
    };

    // One box of the step, in its layer's bucket.
    struct SweepBox {
        Bounds Box;
        std::uint32_t Slot;
        std::uint32_t Column;
        LayerMask Sees;
        bool Trigger;
    };

    // The live boxes of one layer, sorted by MinX at each step (kept between steps, so
    // the sort has little to do), with the widest box's width: a box starting further
    // left than that before a trigger cannot reach it.
    struct LayerBucket {
        std::vector<SweepBox> Boxes;
        float MaxWidth = 0.0f;
    };

    struct Delivery {
        BoxCollider* Trigger;
        BoxCollider* Other;
    };
    // A delivery with the other box's registration, to order one trigger's deliveries.
    struct RowDelivery {
        std::uint32_t OtherOrder;
        Delivery Pair;
    };

    void Register(BoxCollider& collider);
    void SetLive(BoxCollider& collider, bool live);
    void Refresh(const BoxCollider& collider);
    void Unregister(BoxCollider& collider);

    void GatherBoxes();
    void Measure(SweepBox& box, std::uint32_t index) const;
    // The object's transform tells which boxes moved, so boxes at rest are not read.
    void Watch(std::uint32_t index);
    void Unwatch(std::uint32_t index);
    void OnTransformChanged(std::uint32_t firstSlot) override;
    // Measured afresh at the next step.
    void MarkMoved(std::uint32_t index);
    struct SortedBucket {
        float MaxWidth = 0.0f;
        bool HasTrigger = false;
    };
    static SortedBucket SortByMinX(std::vector<SweepBox>& boxes);
    void FindContacts();
    void DiffContacts();
    // Compares one trigger's contacts of the last step (`held`) and this step's
    // (`found`), either possibly none, queues its exits and enters in order, keeps
    // this step's and clears the found row.
    void DiffRow(std::uint32_t trigger, bool held, bool found);
    // Queues one delivery per bit of `bits`, the row's word number `word`.
    void QueueRow(std::uint32_t trigger, std::size_t word, std::uint64_t bits, std::vector<RowDelivery>& row) const;
    // Columns are numbered densely over the boxes in play, so rows stay as short as
    // the lane is full, however many boxes wait in pools.
    std::uint32_t TakeColumn(std::uint32_t slot);
    void FreeColumn(std::uint32_t slot);
    static void AppendByOrder(std::vector<RowDelivery>& row, std::vector<Delivery>& out);
    void Deliver(const std::vector<Delivery>& exits, const std::vector<Delivery>& enters) const;
    template <typename Visit> void ForEachLiveInMask(LayerMask layerMask, Visit&& visit) const;

    LayerMatrix _layers;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _releasedSlots; // freed only once the buckets have let go of them
    std::vector<std::uint32_t> _joined; // went live since the last step
    std::uint32_t _round = 1; // of measuring, one per step; never 0
    bool _leftPlay = false; // a box left play since the last step, so _byOrder has some to drop
    std::vector<std::uint32_t> _dropped;
    std::uint32_t _nextOrder = 0;

    std::vector<std::uint32_t> _byOrder; // live slots, by registration
    std::array<LayerBucket, LayerCount> _buckets;
    LayerMask _presentLayers = 0;
    LayerMask _triggerLayers = 0; // present layers holding a trigger box
    ContactBits _contacts; // as of the last step, in the rows of _heldRows' columns
    ContactBits _found; // this step's, in the rows of _foundRows' columns; clear between steps
    std::vector<std::uint32_t> _columnSlots; // the slot of each column taken
    std::vector<std::uint32_t> _freeColumns;
    std::vector<std::uint32_t> _outOfBuckets; // slots out of play, whose column goes after the step
    std::vector<std::uint32_t> _foundRows; // triggers that found contacts this step, by registration
    std::vector<std::uint32_t> _heldRows; // those of the last step, by registration
    std::vector<std::uint64_t> _droppedBits; // one bit per column of a box in _dropped
    std::vector<RowDelivery> _rowExits;
    std::vector<RowDelivery> _rowEnters;
    std::vector<Delivery> _exits;
    std::vector<Delivery> _enters;
};

} // namespace Engine
