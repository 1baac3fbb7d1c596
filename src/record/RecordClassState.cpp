#include "record/RecordClassState.h"

#include "record/ReadRecorder.h"
#include "record/RecordJson.h"

void ResetRecordClassState() {
    RecordJson::ResetClassState();
    ReadRecorder::ResetClassState();
}
