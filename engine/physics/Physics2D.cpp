#include "engine/physics/Physics2D.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <bit>

namespace Engine {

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
    // Its contacts end now, in the order of the triggers' registration, then the other
    // boxes'.
    std::vector<Delivery> exits;
    if (const std::uint32_t column = _slots[index].Column; column != NoColumn) {
        for (const std::uint32_t trigger : _heldRows) {
            const std::uint32_t row = _slots[trigger].Column;
            if (trigger == index) {
                const auto bits = _contacts.Row(row);
                for (std::size_t word = 0; word < bits.size(); ++word) {
                    QueueRow(index, word, bits[word], _rowExits);
                }
                _contacts.ClearRow(row);
                AppendByOrder(_rowExits, exits);
            } else if (_contacts.Test(row, column)) {
                _contacts.Clear(row, column);
                exits.push_back({ _slots[trigger].Collider, &collider });
            }
        }
        FreeColumn(index);
    }
    std::erase(_heldRows, index);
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
        const LayerMask sees = _layers.MaskOf(static_cast<int>(layer));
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
                box.Sees = sees;
                if (!atRest) {
                    box.Box = slot.Box;
                    box.Trigger = slot.Trigger;
                }
                continue;
            }
            slot.InBucket = false;
            if (live(index)) {
                _joined.push_back(index);
            } else {
                _outOfBuckets.push_back(index);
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
            if (slot.Column == NoColumn) {
                TakeColumn(index);
            }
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
        const SortedBucket sorted = SortByMinX(bucket.Boxes);
        _triggerLayers |= LayerMask { sorted.HasTrigger } << layer;
        // A margin for the rounding of MaxX - MinX, so no overlap is cut off.
        bucket.MaxWidth = sorted.MaxWidth * 1.0001f + 1e-4f;
    }
}

void Physics2D::Measure(SweepBox& box, std::uint32_t index) const
{
    // Field by field: a whole-struct temporary here stalls on store forwarding.
    const Slot& slot = _slots[index];
    const int layer = slot.Object->GetLayer(); // GameObject::SetLayer keeps it within 0..31
    box.Box = BoxCollider::WorldBounds(*slot.Object, slot.Size, slot.Offset);
    box.Slot = index;
    box.Column = slot.Column;
    box.Sees = _layers.MaskOf(layer);
    box.Trigger = slot.Trigger;
}

Physics2D::SortedBucket Physics2D::SortByMinX(std::vector<SweepBox>& boxes)
{
    // Insertion sort: boxes move little between steps, so last step's order is nearly
    // sorted and this is close to one pass, which also sums up the bucket.
    SortedBucket sorted;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        sorted.MaxWidth = std::max(sorted.MaxWidth, boxes[i].Box.MaxX - boxes[i].Box.MinX);
        sorted.HasTrigger |= boxes[i].Trigger;
        if (i == 0 || !(boxes[i].Box.MinX < boxes[i - 1].Box.MinX)) {
            continue;
        }
        const SweepBox moving = boxes[i];
        std::size_t j = i;
        for (; j > 0 && moving.Box.MinX < boxes[j - 1].Box.MinX; --j) {
            boxes[j] = boxes[j - 1];
        }
        boxes[j] = moving;
    }
    return sorted;
}

void Physics2D::FindContacts()
{
    // _found is all clear between steps: the rows set are cleared as they are read.
    _contacts.Fit(_columnSlots.size());
    _found.Fit(_columnSlots.size());
    _foundRows.clear();
    // The triggers of one layer are taken in x order, so the window into each layer
    // they see only moves right and no search is needed.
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
            const auto row = _found.Row(trigger.Column);
            bool any = false;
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
                    // Set without a branch on the overlap: whether a box near the
                    // window's edge overlaps changes from step to step.
                    const bool overlaps
                        = other.Slot != trigger.Slot && b.MaxX > t.MinX && b.MinY < t.MaxY && t.MinY < b.MaxY;
                    row[other.Column / 64] |= std::uint64_t { overlaps } << (other.Column % 64);
                    any |= overlaps;
                }
            }
            _slots[trigger.Slot].FoundContacts = any;
        }
    }
    // Found in x order; listed in registration order, in which they are delivered.
    for (const std::uint32_t index : _byOrder) {
        if (_slots[index].FoundContacts) {
            _slots[index].FoundContacts = false;
            _foundRows.push_back(index);
        }
    }
}

void Physics2D::DiffContacts()
{
    _exits.clear();
    _enters.clear();
    if (!_dropped.empty()) {
        _droppedBits.assign(_contacts.WordsPerRow(), 0);
        for (const std::uint32_t index : _dropped) {
            if (const std::uint32_t column = _slots[index].Column; column != NoColumn) {
                _droppedBits[column / 64] |= ContactBits::Bit(column);
            }
        }
    }
    // Only rows that held contacts or found some can change. Both lists are in
    // registration order: walk them together, so every trigger's deliveries come in
    // that order whether it held contacts before, finds them now, or both.
    const bool sameTriggers = _heldRows == _foundRows;
    std::size_t held = 0;
    std::size_t now = 0;
    while (held < _heldRows.size() || now < _foundRows.size()) {
        const bool takeHeld = sameTriggers || now == _foundRows.size()
            || (held < _heldRows.size() && _slots[_heldRows[held]].Order <= _slots[_foundRows[now]].Order);
        const bool takeNow = sameTriggers || held == _heldRows.size()
            || (now < _foundRows.size() && _slots[_foundRows[now]].Order <= _slots[_heldRows[held]].Order);
        const std::uint32_t trigger = takeHeld ? _heldRows[held] : _foundRows[now];
        held += takeHeld ? 1 : 0;
        now += takeNow ? 1 : 0;
        if (takeHeld && takeNow && _dropped.empty()) {
            // As nearly always: the row holds what it held, which a look at its words tells.
            const std::uint32_t column = _slots[trigger].Column;
            const auto after = _found.Row(column);
            if (std::ranges::equal(_contacts.Row(column), after)) {
                std::ranges::fill(after, 0);
                continue;
            }
        }
        DiffRow(trigger, takeHeld, takeNow);
    }
    _heldRows.swap(_foundRows);
    for (const std::uint32_t index : _dropped) {
        _slots[index].Dropped = false;
    }
    _dropped.clear();
    // Their rows and bits were read for the last time: the columns may serve others.
    for (const std::uint32_t index : _outOfBuckets) {
        if (_slots[index].Column != NoColumn && !_slots[index].InBucket) {
            FreeColumn(index);
        }
    }
    _outOfBuckets.clear();
}

void Physics2D::DiffRow(std::uint32_t trigger, bool held, bool found)
{
    const std::uint32_t column = _slots[trigger].Column;
    const auto before = _contacts.Row(column);
    const auto after = _found.Row(column);
    // If either box left play since the last step, the contact the receivers knew has
    // ended even when the pair is found again: an exit, then an enter.
    const bool triggerDropped = _slots[trigger].Dropped;
    const bool anyDropped = !_dropped.empty();
    for (std::size_t word = 0; word < before.size(); ++word) {
        const std::uint64_t was = held ? before[word] : 0;
        const std::uint64_t is = found ? after[word] : 0;
        const std::uint64_t again
            = anyDropped ? was & is & (triggerDropped ? ~std::uint64_t { 0 } : _droppedBits[word]) : 0;
        before[word] = is;
        after[word] = 0;
        if (((was ^ is) | again) == 0) {
            continue;
        }
        if (const std::uint64_t ended = (was & ~is) | again) {
            QueueRow(trigger, word, ended, _rowExits);
        }
        if (const std::uint64_t began = (is & ~was) | again) {
            QueueRow(trigger, word, began, _rowEnters);
        }
    }
    if (!_rowExits.empty()) {
        AppendByOrder(_rowExits, _exits);
    }
    if (!_rowEnters.empty()) {
        AppendByOrder(_rowEnters, _enters);
    }
}

void Physics2D::QueueRow(
    std::uint32_t trigger, std::size_t word, std::uint64_t bits, std::vector<RowDelivery>& row) const
{
    for (; bits; bits &= bits - 1) {
        const std::uint32_t other = _columnSlots[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        row.push_back({ _slots[other].Order, { _slots[trigger].Collider, _slots[other].Collider } });
    }
}

std::uint32_t Physics2D::TakeColumn(std::uint32_t slot)
{
    std::uint32_t column;
    if (!_freeColumns.empty()) {
        column = _freeColumns.back();
        _freeColumns.pop_back();
        _columnSlots[column] = slot;
    } else {
        column = static_cast<std::uint32_t>(_columnSlots.size());
        _columnSlots.push_back(slot);
    }
    _slots[slot].Column = column;
    return column;
}

void Physics2D::FreeColumn(std::uint32_t slot)
{
    _freeColumns.push_back(_slots[slot].Column);
    _columnSlots[_slots[slot].Column] = BoxCollider::NoSlot;
    _slots[slot].Column = NoColumn;
}

void Physics2D::AppendByOrder(std::vector<RowDelivery>& row, std::vector<Delivery>& out)
{
    // Slots are mostly taken in registration order, so this is seldom more than a check.
    if (!std::is_sorted(row.begin(), row.end(),
            [](const RowDelivery& l, const RowDelivery& r) { return l.OtherOrder < r.OtherOrder; })) {
        std::sort(row.begin(), row.end(),
            [](const RowDelivery& l, const RowDelivery& r) { return l.OtherOrder < r.OtherOrder; });
    }
    for (const RowDelivery& d : row) {
        out.push_back(d.Pair);
    }
    row.clear();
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

std::size_t Physics2D::ContactCount() const
{
    std::size_t count = 0;
    for (const std::uint32_t trigger : _heldRows) {
        for (const std::uint64_t word : _contacts.Row(_slots[trigger].Column)) {
            count += static_cast<std::size_t>(std::popcount(word));
        }
    }
    return count;
}

bool Physics2D::IsTouching(const BoxCollider& trigger, const BoxCollider& other) const
{
    if (trigger._slot == BoxCollider::NoSlot || other._slot == BoxCollider::NoSlot) {
        return false;
    }
    const std::uint32_t row = _slots[trigger._slot].Column;
    const std::uint32_t column = _slots[other._slot].Column;
    return row != NoColumn && column != NoColumn && _contacts.Test(row, column);
}

} // namespace Engine
