/*
 * Calls the ResetClassState functions of recording and replay in turn, holding no state of its
 * own.
 */
#include "record/RecordClassState.h"

#include "record/JsonRecorder.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "record/Recorder.h"

void ResetRecordClassState() {
    RecordJson::ResetClassState();
    ReadRecorder::ResetClassState();
    JsonRecorder::ResetClassState();
    Recorder::ResetClassState();
}
