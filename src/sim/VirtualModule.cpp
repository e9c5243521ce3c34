#include "sim/VirtualModule.h"

#include <algorithm>

namespace kavdex {

VirtualModule::VirtualModule(VirtualModuleSettings settings) : settings_(settings) {}

VirtualModuleSettings VirtualModule::settings() const
{
    const std::lock_guard lock(mutex_);
    return settings_;
}

void VirtualModule::setSettings(const VirtualModuleSettings &settings)
{
    const std::lock_guard lock(mutex_);
    settings_ = settings;
}

LoaderSettings VirtualModule::loaderSettings() const
{
    const std::lock_guard lock(mutex_);
    return loaderSettings_;
}

void VirtualModule::setLoaderSettings(const LoaderSettings &settings)
{
    const std::lock_guard lock(mutex_);
    loaderSettings_ = settings;
    loader_.resetFaultCounters();
}

bool VirtualModule::attach()
{
    const std::lock_guard lock(mutex_);
    if (attached_)
        return false;
    attached_ = true;
    // A freshly opened line starts with empty buffers.
    output_.clear();
    return true;
}

void VirtualModule::detach()
{
    const std::lock_guard lock(mutex_);
    attached_ = false;
}

void VirtualModule::feed(QByteArrayView bytes, qint64 nowMs)
{
    const std::lock_guard lock(mutex_);
    for (const char byte : bytes)
        feedByte(byte, nowMs);
}

void VirtualModule::feedByte(char byte, qint64 nowMs)
{
    if (heldInReset_)
        return;
    if (previous_ == 'Z' && byte == '\r') {
        restart(nowMs);
        return;
    }
    previous_ = byte;
    QByteArray answer = loader_.feed(byte, loaderSettings_);
    if (!answer.isEmpty())
        queue(nowMs + loaderSettings_.answerDelayMs, std::move(answer));
}

void VirtualModule::setResetLine(bool asserted, qint64 nowMs)
{
    const std::lock_guard lock(mutex_);
    if (asserted == heldInReset_)
        return;
    heldInReset_ = asserted;
    if (asserted)
        output_.clear();
    else
        restart(nowMs);
}

void VirtualModule::restart(qint64 nowMs)
{
    previous_ = 0;
    output_.clear();
    QByteArray boot = loader_.restart(loaderSettings_);
    if (!boot.isEmpty())
        queue(nowMs + settings_.bootDelayMs, std::move(boot));
}

int VirtualModule::restarts() const
{
    const std::lock_guard lock(mutex_);
    return loader_.restarts();
}

bool VirtualModule::inFirmware() const
{
    const std::lock_guard lock(mutex_);
    return loader_.inFirmware();
}

void VirtualModule::queue(qint64 dueMs, QByteArray bytes)
{
    output_.push_back(Pending{dueMs, std::move(bytes)});
}

QByteArray VirtualModule::takeOutput(qint64 nowMs, qsizetype maxBytes)
{
    const std::lock_guard lock(mutex_);
    QByteArray taken;
    while (!output_.empty() && output_.front().dueMs <= nowMs && taken.size() < maxBytes) {
        Pending &next = output_.front();
        const qsizetype count = std::min(next.bytes.size(), maxBytes - taken.size());
        taken.append(next.bytes.left(count));
        next.bytes.remove(0, count);
        if (next.bytes.isEmpty())
            output_.pop_front();
    }
    return taken;
}

bool VirtualModule::hasOutput(qint64 nowMs) const
{
    const std::lock_guard lock(mutex_);
    return !output_.empty() && output_.front().dueMs <= nowMs;
}

std::optional<qint64> VirtualModule::nextOutputMs() const
{
    const std::lock_guard lock(mutex_);
    if (output_.empty())
        return std::nullopt;
    return output_.front().dueMs;
}

void VirtualModule::discardOutput(qint64 nowMs)
{
    const std::lock_guard lock(mutex_);
    while (!output_.empty() && output_.front().dueMs <= nowMs)
        output_.pop_front();
}

}  // namespace kavdex
