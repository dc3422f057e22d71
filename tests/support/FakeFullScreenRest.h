/*
 * Replaces the full-screen rest with a record of calls, kept by the caller so that it can be read
 * from outside the controller.
 */
#pragma once

#include "FullScreenRestController.h"

struct FullScreenRestRecord
{
    bool shown = false;
    int presentations = 0;
    int closes = 0;
};

class FakeFullScreenRest final : public FullScreenRestController
{
public:
    explicit FakeFullScreenRest(FullScreenRestRecord &record)
        : m_record(record)
    {}

    void present(AppModel &) override
    {
        ++m_record.presentations;
        m_record.shown = true;
    }
    void close() override
    {
        /* Counted even when nothing is shown, so `closes` can exceed `presentations`. */
        ++m_record.closes;
        m_record.shown = false;
    }
    bool isPresented() const override { return m_record.shown; }

private:
    FullScreenRestRecord &m_record;
};
