#include "engine/physics/Physics2D.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace {

std::uint64_t PairKey(std::uint32_t triggerOrder, std::uint32_t otherOrder)
{
    return (std::uint64_t { triggerOrder } << 32) | otherOrder;
}
} // namespace

Physics2D::Physics2D(World& world)
    : System(world)
{
}

Physics2D::~Physics2D()
{
    for (Slot& slot : _slots) {
        if (slot.Collider) {
            slot.Object->GetTransform().SetWatcher(nullptr, 0);
            slot.Collider->_physics = nullptr;
            slot.Collider->_slot = BoxCollider::NoSlot;
        }
    }
}

void Physics2D::Register(BoxCollider& collider)
{
    if (collider._slot != BoxCollider::NoSlot) {
        return;
    }
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index] = Slot {};
    _slots[index].Collider = &collider;
    _slots[index].Order = _nextOrder++;
    collider._slot = index;
    Refresh(collider);
    Watch(index);
}

void Physics2D::Watch(std::uint32_t index)
{
    Slot& slot = _slots[index];
    Transform& transform = slot.Object->GetTransform();
    if (transform.GetWatcher() == this) {
        slot.NextOnObject = transform.GetWatcherTag();
    } else if (transform.GetWatcher() == nullptr) {
        slot.NextOnObject = BoxCollider::NoSlot;
    } else {
        Fatal("the transform of '{}' has another watcher", slot.Object->GetName());
    }
    transform.SetWatcher(this, index);
}

void Physics2D::Unwatch(std::uint32_t index)
{
    Slot& slot = _slots[index];
    Transform& transform = slot.Object->GetTransform();
    const std::uint32_t first = transform.GetWatcherTag();
    if (first == index) {
        const std::uint32_t next = slot.NextOnObject;
        transform.SetWatcher(next == BoxCollider::NoSlot ? nullptr : this, next == BoxCollider::NoSlot ? 0 : next);
        return;
    }
    for (std::uint32_t at = first; at != BoxCollider::NoSlot; at = _slots[at].NextOnObject) {
        if (_slots[at].NextOnObject == index) {
            _slots[at].NextOnObject = slot.NextOnObject;
            return;
        }
    }
}

void Physics2D::OnTransformChanged(std::uint32_t firstSlot)
{
    for (std::uint32_t at = firstSlot; at != BoxCollider::NoSlot; at = _slots[at].NextOnObject) {
        MarkMoved(at);
    }
}

void Physics2D::MarkMoved(std::uint32_t index)
{
    _slots[index].MovedIn = _round;
}

void Physics2D::Refresh(const BoxCollider& collider)
{
    if (collider._slot == BoxCollider::NoSlot) {
        return;
    }
    Slot& slot = _slots[collider._slot];
    slot.Object = &collider.GetGameObject();
    slot.Size = collider.GetSize();
    slot.Offset = collider.GetOffset();
    slot.Trigger = collider.IsTrigger();
    MarkMoved(collider._slot);
}

void Physics2D::SetLive(BoxCollider& collider, bool live)
{
    if (collider._slot == BoxCollider::NoSlot) {
        return;
    }
    Slot& slot = _slots[collider._slot];
    if (slot.Live == live) {
        return;
    }
    slot.Live = live;
    _leftPlay |= !live;
    if (live) {
        _joined.push_back(collider._slot);
    } else if (!slot.Dropped) {
        slot.Dropped = true;
        _dropped.push_back(collider._slot);
    }
}

void Physics2D::Unregister(BoxCollider& collider)
{
    const std::uint32_t index = collider._slot;
    if (index == BoxCollider::NoSlot) {
        return;
    }
    std::vector<Delivery> exits;
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (contact.Trigger != index && contact.Other != index) {
            return false;
        }
        exits.push_back({ _slots[contact.Trigger].Collider, _slots[contact.Other].Collider });
        return true;
    });
    Unwatch(index);
    Slot& slot = _slots[index];
    slot.Collider = nullptr;
    slot.Live = false;
    _leftPlay = true;
    collider._slot = BoxCollider::NoSlot;
    _releasedSlots.push_back(index);
    // A scene going down as a whole tells nobody in it: its receivers are about to go
    // too, and what they would reach may be gone already.
    std::erase_if(exits, [](const Delivery& d) {
        const Scene* scene = d.Trigger->GetGameObject().GetScene();
        return scene && scene->IsUnloading();
    });
    Deliver(exits, {});
}

void Physics2D::OnPhysicsStep()
{
    GatherBoxes();
    FindContacts();
    DiffContacts();
    Deliver(_exits, _enters);
}

void Physics2D::GatherBoxes()
{
    const auto live = [this](std::uint32_t index) { return _slots[index].Collider && _slots[index].Live; };
    if (_leftPlay) {
        _leftPlay = false;
        std::erase_if(_byOrder, [&](std::uint32_t index) {
            if (live(index)) {
                return false;
            }
            _slots[index].Listed = false;
            return true;
        });
    }
    // Moved boxes are measured first, in one linear pass over the slots; the buckets
    // below then copy the result and never reach into the objects.
    for (Slot& slot : _slots) {
        if (slot.MovedIn == _round && slot.Collider && slot.Live) {
            slot.Box = BoxCollider::WorldBounds(*slot.Object, slot.Size, slot.Offset);
            slot.Layer = slot.Object->GetLayer();
        }
    }
    // Boxes that left play or changed layer leave their bucket (a mover joins its new
    // one below); the rest take this step's bounds in place.
    for (LayerMask layers = _presentLayers; layers; layers &= layers - 1) {
        const auto layer = static_cast<std::size_t>(std::countr_zero(layers));
        std::vector<SweepBox>& boxes = _buckets[layer].Boxes;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::uint32_t index = boxes[i].Slot;
            Slot& slot = _slots[index];
            // A box at rest keeps its bounds and layer without a look at its object.
            const bool atRest = slot.MovedIn != _round;
            if (live(index) && (atRest || static_cast<std::size_t>(slot.Layer) == layer)) {
                if (kept != i) {
                    boxes[kept] = boxes[i];
                }
                // A box that stays in its bucket keeps its slot and order; a move or
                // reshape can change only its bounds and whether it is a trigger.
                SweepBox& box = boxes[kept++];
                box.Sees = _layers.MaskOf(static_cast<int>(layer));
                if (!atRest) {
                    box.Box = slot.Box;
                    box.Trigger = slot.Trigger;
                }
                continue;
            }
            slot.InBucket = false;
            if (live(index)) {
                _joined.push_back(index);
            }
        }
        boxes.resize(kept);
    }
    std::size_t fresh = _byOrder.size();
    for (const std::uint32_t index : _joined) {
        Slot& slot = _slots[index];
        if (!live(index)) {
            continue;
        }
        if (!slot.InBucket) {
            slot.InBucket = true;
            std::vector<SweepBox>& boxes = _buckets[static_cast<std::size_t>(slot.Object->GetLayer())].Boxes;
            boxes.emplace_back();
            Measure(boxes.back(), index);
        }
        if (!slot.Listed) {
            slot.Listed = true;
            _byOrder.push_back(index);
        }
    }
    _joined.clear();
    // Every mark of this round is read: the next round starts with all boxes at rest.
    if (++_round == 0) {
        for (Slot& slot : _slots) {
            slot.MovedIn = 0;
        }
        _round = 1;
    }
    if (fresh < _byOrder.size()) {
        const auto byOrder = [this](std::uint32_t l, std::uint32_t r) { return _slots[l].Order < _slots[r].Order; };
        const auto middle = _byOrder.begin() + static_cast<std::ptrdiff_t>(fresh);
        std::sort(middle, _byOrder.end(), byOrder);
        std::inplace_merge(_byOrder.begin(), middle, _byOrder.end(), byOrder);
    }
    // Only now is no list holding the released slots any more.
    _freeSlots.insert(_freeSlots.end(), _releasedSlots.begin(), _releasedSlots.end());
    _releasedSlots.clear();

    _presentLayers = 0;
    _triggerLayers = 0;
    for (std::size_t layer = 0; layer < LayerCount; ++layer) {
        LayerBucket& bucket = _buckets[layer];
        if (bucket.Boxes.empty()) {
            continue;
        }
        _presentLayers |= LayerMask { 1 } << layer;
        SortByMinX(bucket.Boxes);
        float width = 0.0f;
        bool triggers = false;
        for (const SweepBox& box : bucket.Boxes) {
            width = std::max(width, box.Box.MaxX - box.Box.MinX);
            triggers |= box.Trigger;
        }
        _triggerLayers |= LayerMask { triggers } << layer;
        // A margin for the rounding of MaxX - MinX, so no overlap is cut off.
        bucket.MaxWidth = width * 1.0001f + 1e-4f;
    }
}

void Physics2D::Measure(SweepBox& box, std::uint32_t index) const
{
    // Field by field: a whole-struct temporary here stalls on store forwarding.
    const Slot& slot = _slots[index];
    const int layer = slot.Object->GetLayer(); // GameObject::SetLayer keeps it within 0..31
    box.Box = BoxCollider::WorldBounds(*slot.Object, slot.Size, slot.Offset);
    box.Slot = index;
    box.Order = slot.Order;
    box.Sees = _layers.MaskOf(layer);
    box.Trigger = slot.Trigger;
}

void Physics2D::SortByMinX(std::vector<SweepBox>& boxes)
{
    // Insertion sort: boxes move little between steps, so last step's order is nearly
    // sorted and this is close to one pass.
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        if (!(boxes[i].Box.MinX < boxes[i - 1].Box.MinX)) {
            continue;
        }
        const SweepBox moving = boxes[i];
        std::size_t j = i;
        for (; j > 0 && moving.Box.MinX < boxes[j - 1].Box.MinX; --j) {
            boxes[j] = boxes[j - 1];
        }
        boxes[j] = moving;
    }
}

void Physics2D::FindContacts()
{
    // The triggers of one layer are taken in x order, so the window into each layer
    // they see only moves right and no search is needed. Each trigger's contacts are
    // sorted in place, and the triggers' runs joined in registration order sort the
    // whole list by key.
    _scratch.clear();
    for (LayerMask triggerLayers = _triggerLayers; triggerLayers; triggerLayers &= triggerLayers - 1) {
        // Only the present layers' cursors are read: set those, not all 32.
        std::array<std::size_t, LayerCount> cursor;
        for (LayerMask layers = _presentLayers; layers; layers &= layers - 1) {
            cursor[static_cast<std::size_t>(std::countr_zero(layers))] = 0;
        }
        for (const SweepBox& trigger : _buckets[static_cast<std::size_t>(std::countr_zero(triggerLayers))].Boxes) {
            if (!trigger.Trigger) {
                continue;
            }
            const Bounds& t = trigger.Box;
            const std::size_t first = _scratch.size();
            for (LayerMask layers = trigger.Sees & _presentLayers; layers; layers &= layers - 1) {
                const auto layer = static_cast<std::size_t>(std::countr_zero(layers));
                const std::vector<SweepBox>& boxes = _buckets[layer].Boxes;
                const float from = t.MinX - _buckets[layer].MaxWidth;
                std::size_t& start = cursor[layer];
                while (start < boxes.size() && boxes[start].Box.MinX < from) {
                    ++start;
                }
                for (std::size_t i = start; i < boxes.size() && boxes[i].Box.MinX < t.MaxX; ++i) {
                    const SweepBox& other = boxes[i];
                    const Bounds& b = other.Box;
                    if (other.Slot == trigger.Slot || b.MaxX <= t.MinX || b.MinY >= t.MaxY || t.MinY >= b.MaxY) {
                        continue;
                    }
                    _scratch.push_back({ PairKey(trigger.Order, other.Order), trigger.Slot, other.Slot });
                }
            }
            for (std::size_t i = first + 1; i < _scratch.size(); ++i) {
                const Contact moving = _scratch[i];
                std::size_t j = i;
                for (; j > first && moving.Key < _scratch[j - 1].Key; --j) {
                    _scratch[j] = _scratch[j - 1];
                }
                _scratch[j] = moving;
            }
            Slot& slot = _slots[trigger.Slot];
            slot.FirstContact = static_cast<std::uint32_t>(first);
            slot.ContactCount = static_cast<std::uint32_t>(_scratch.size() - first);
        }
    }
    _found.clear();
    for (const std::uint32_t index : _byOrder) {
        const Slot& slot = _slots[index];
        if (slot.Trigger && slot.ContactCount > 0) {
            const auto begin = _scratch.begin() + slot.FirstContact;
            _found.insert(_found.end(), begin, begin + slot.ContactCount);
        }
    }
}

void Physics2D::DiffContacts()
{
    _exits.clear();
    _enters.clear();
    const auto delivery = [this](const Contact& c) {
        return Delivery { _slots[c.Trigger].Collider, _slots[c.Other].Collider };
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < _contacts.size() || j < _found.size()) {
        if (j == _found.size() || (i < _contacts.size() && _contacts[i].Key < _found[j].Key)) {
            _exits.push_back(delivery(_contacts[i++]));
        } else if (i == _contacts.size() || _found[j].Key < _contacts[i].Key) {
            _enters.push_back(delivery(_found[j++]));
        } else {
            // The same pair again; if either box left play in between, the contact
            // the receivers knew has ended and this is a new one.
            if (!_dropped.empty() && (_slots[_contacts[i].Trigger].Dropped || _slots[_contacts[i].Other].Dropped)) {
                _exits.push_back(delivery(_contacts[i]));
                _enters.push_back(delivery(_found[j]));
            }
            ++i;
            ++j;
        }
    }
    _contacts.swap(_found);
    for (const std::uint32_t index : _dropped) {
        _slots[index].Dropped = false;
    }
    _dropped.clear();
}

void Physics2D::Deliver(const std::vector<Delivery>& exits, const std::vector<Delivery>& enters) const
{
    for (const Delivery& d : exits) {
        d.Trigger->TellReceivers(*d.Other, false);
    }
    for (const Delivery& d : enters) {
        d.Trigger->TellReceivers(*d.Other, true);
    }
}

bool Physics2D::IsTouching(const BoxCollider& trigger, const BoxCollider& other) const
{
    if (trigger._slot == BoxCollider::NoSlot || other._slot == BoxCollider::NoSlot) {
        return false;
    }
    const std::uint64_t key = PairKey(_slots[trigger._slot].Order, _slots[other._slot].Order);
    const auto it = std::lower_bound(
        _contacts.begin(), _contacts.end(), key, [](const Contact& c, std::uint64_t k) { return c.Key < k; });
    return it != _contacts.end() && it->Key == key;
}

} // namespace Engine
