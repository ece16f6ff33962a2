# Writes a workbook with Perl's Spreadsheet::WriteExcel, an independent
# writer: two worksheets and a chart sheet placed before, between or after
# them.
#
# Usage: perl writeexcel_chart_sheet.pl OUT before|between|after
use strict;
use warnings;
use utf8;
use Spreadsheet::WriteExcel;

my ($path, $placement) = @ARGV;
my $book = Spreadsheet::WriteExcel->new($path) or die "cannot create $path";
my $chart;
$chart = $book->add_chart(type => 'line', name => 'Trend') if $placement eq 'before';
my $data = $book->add_worksheet('Data');
$chart = $book->add_chart(type => 'column', name => 'Trend') if $placement eq 'between';
my $notes = $book->add_worksheet("Notes \x{e9}");
$chart = $book->add_chart(type => 'pie', name => 'Trend') if $placement eq 'after';
die "no placement $placement" unless $chart;
# The series can name the worksheet only once it exists.
$chart->add_series(values => '=Data!$B$1:$B$3', categories => '=Data!$A$1:$A$3', name => 'Values');

$data->write_string(0, 0, 'one');
$data->write_number(0, 1, 1.5);
$data->write_string(1, 0, "tw\x{f6}");
$data->write_number(1, 1, 2.5);
$data->write_number(2, 1, -3);
$data->write_formula(3, 1, '=SUM(B1:B3)');
$notes->write_string(0, 0, 'second');
$notes->write_number(1, 0, 42);
$notes->write_formula(2, 0, '=Data!B1*2');
$book->close() or die "cannot write $path";
