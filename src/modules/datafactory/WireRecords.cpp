// The member tables of the wire records this library's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/datafactory/contracts/ActivityEdge.h"
#include "modules/datafactory/contracts/ActivityNode.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/DataFactoryAppOptions.h"
#include "modules/datafactory/contracts/DataFreshness.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "modules/datafactory/contracts/DatasetFormat.h"
#include "modules/datafactory/contracts/DatasetFormatEntry.h"
#include "modules/datafactory/contracts/DatasetSummary.h"
#include "modules/datafactory/contracts/DeleteRefusal.h"
#include "modules/datafactory/contracts/FlowLane.h"
#include "modules/datafactory/contracts/FlowSegment.h"
#include "modules/datafactory/contracts/LinkedServiceDetail.h"
#include "modules/datafactory/contracts/LinkedServiceSummary.h"
#include "modules/datafactory/contracts/LinkedServiceTally.h"
#include "modules/datafactory/contracts/LiveEvent.h"
#include "modules/datafactory/contracts/MonitoringStrip.h"
#include "modules/datafactory/contracts/NotebookCellSeed.h"
#include "modules/datafactory/contracts/NotebookDocument.h"
#include "modules/datafactory/contracts/NotebookSnippet.h"
#include "modules/datafactory/contracts/NotebookSummary.h"
#include "modules/datafactory/contracts/NotebookTreeNode.h"
#include "modules/datafactory/contracts/PipelineCreateResult.h"
#include "modules/datafactory/contracts/PipelineDetail.h"
#include "modules/datafactory/contracts/PipelineFilter.h"
#include "modules/datafactory/contracts/PipelineGraph.h"
#include "modules/datafactory/contracts/PipelineListResult.h"
#include "modules/datafactory/contracts/PipelineSummary.h"
#include "modules/datafactory/contracts/RunStep.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "modules/datafactory/contracts/RunWindow.h"
#include "modules/datafactory/contracts/SchemaField.h"
#include "modules/datafactory/contracts/TriggerDetail.h"
#include "modules/datafactory/contracts/TriggerSummary.h"
#include "modules/datafactory/services/HomeCard.h"
#include "modules/datafactory/services/HomeSnapshot.h"

// These lines stand outside any namespace, so every record is named in full. They follow the order
// of the includes above: contracts by name, then services. To add a record, include its header,
// add its line here and put the matching QX_WIRE_DESCRIBED_ONCE in the header. Dropping a line
// while the header keeps its declaration leaves the record without a compiled table, as no other
// source supplies one.
QX_WIRE_DESCRIBE(modules::datafactory::ActivityEdge);
// The owner's type, ActivityOwner, has no line of its own: it is an enumeration declared with
// QX_ENUM_STYLED, not a wire record. IsDraft is declared as computed in the record itself, so it
// needs nothing extra here either.
QX_WIRE_DESCRIBE(modules::datafactory::ActivityNode);
// AlertSeverity is likewise an enumeration and gets no line. AlertFilter is absent for the same
// reason, and it is never sent.
QX_WIRE_DESCRIBE(modules::datafactory::Alert);
QX_WIRE_DESCRIBE(modules::datafactory::DataFactoryAppOptions);
QX_WIRE_DESCRIBE(modules::datafactory::DataFreshness);
QX_WIRE_DESCRIBE(modules::datafactory::DatasetDetail);
// Despite a name that could suit an enumeration, this one is described as a record, and
// DatasetFormatEntry below is a separate record with its own header.
QX_WIRE_DESCRIBE(modules::datafactory::DatasetFormat);
QX_WIRE_DESCRIBE(modules::datafactory::DatasetFormatEntry);
QX_WIRE_DESCRIBE(modules::datafactory::DatasetSummary);
QX_WIRE_DESCRIBE(modules::datafactory::DeleteRefusal);
QX_WIRE_DESCRIBE(modules::datafactory::FlowLane);
QX_WIRE_DESCRIBE(modules::datafactory::FlowSegment);
// Detail, summary and tally are three independent records; sharing a prefix does not let one line
// cover the others. The same goes for the notebook, pipeline, run and trigger groups below.
QX_WIRE_DESCRIBE(modules::datafactory::LinkedServiceDetail);
QX_WIRE_DESCRIBE(modules::datafactory::LinkedServiceSummary);
QX_WIRE_DESCRIBE(modules::datafactory::LinkedServiceTally);
QX_WIRE_DESCRIBE(modules::datafactory::LiveEvent);
QX_WIRE_DESCRIBE(modules::datafactory::MonitoringStrip);
QX_WIRE_DESCRIBE(modules::datafactory::NotebookCellSeed);
QX_WIRE_DESCRIBE(modules::datafactory::NotebookDocument);
QX_WIRE_DESCRIBE(modules::datafactory::NotebookSnippet);
QX_WIRE_DESCRIBE(modules::datafactory::NotebookSummary);
QX_WIRE_DESCRIBE(modules::datafactory::NotebookTreeNode);
QX_WIRE_DESCRIBE(modules::datafactory::PipelineCreateResult);
QX_WIRE_DESCRIBE(modules::datafactory::PipelineDetail);
QX_WIRE_DESCRIBE(modules::datafactory::PipelineFilter);
QX_WIRE_DESCRIBE(modules::datafactory::PipelineGraph);
QX_WIRE_DESCRIBE(modules::datafactory::PipelineListResult);
QX_WIRE_DESCRIBE(modules::datafactory::PipelineSummary);
QX_WIRE_DESCRIBE(modules::datafactory::RunStep);
QX_WIRE_DESCRIBE(modules::datafactory::RunSummary);
QX_WIRE_DESCRIBE(modules::datafactory::RunWindow);
QX_WIRE_DESCRIBE(modules::datafactory::SchemaField);
QX_WIRE_DESCRIBE(modules::datafactory::TriggerDetail);
QX_WIRE_DESCRIBE(modules::datafactory::TriggerSummary);
// The last two records come from the services folder, not from contracts, but belong to the same
// library and so are compiled here too.
QX_WIRE_DESCRIBE(modules::datafactory::HomeCard);
QX_WIRE_DESCRIBE(modules::datafactory::HomeSnapshot);
