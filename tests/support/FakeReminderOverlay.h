/*
 * Replaces the reminder window in tests by writing calls into a record that the test owns. The
 * fake holds that record by reference, so the record must outlive it.
 */
#pragma once

#include "Practice.h"
#include "ReminderOverlayController.h"

#include <QString>

struct ReminderOverlayRecord
{
    bool shown = false;
    int presentations = 0;
    int closes = 0;
    QString practiceID;
    AppLanguage language = AppLanguage::english;
    ReminderOverlayCallbacks callbacks;
};

/// Behaves like the overlay controller: a repeated presentation keeps the first content.
class FakeReminderOverlay final : public ReminderOverlayController
{
public:
    explicit FakeReminderOverlay(ReminderOverlayRecord &record)
        : m_record(record)
    {}

    void present(const Practice &practice, AppLanguage language, ReminderEffectState &,
                 ReminderOverlayCallbacks callbacks) override
    {
        ++m_record.presentations;
        // A second present() before close() raises only the count: presentations becomes 2 while
        // the practice, language and callbacks stay those of the first.
        if (m_record.shown)
            return;
        m_record.shown = true;
        m_record.practiceID = practice.id;
        m_record.language = language;
        m_record.callbacks = std::move(callbacks);
    }
    void close() override
    {
        ++m_record.closes;
        m_record.shown = false;
    }

private:
    ReminderOverlayRecord &m_record;
};
