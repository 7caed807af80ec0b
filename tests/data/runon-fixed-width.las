~Version information
 VERS.                  2.0 :   CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.                   NO :   ONE LINE PER DEPTH STEP
~Well information
 STRT.M           1670.0000 :   START DEPTH
 STOP.M           1669.6250 :   STOP DEPTH
 STEP.M             -0.1250 :   STEP
 NULL.              -999.25 :   NULL VALUE
 WELL.          RUN-ON WELL :   WELL
~Curve information
 DEPT.M                     :   1  DEPTH
 DT  .US/M                  :   2  SONIC TRANSIT TIME
 RHOB.K/M3                  :   3  BULK DENSITY
 NPHI.V/V                   :   4  NEUTRON POROSITY
~A  DEPT       DT     RHOB     NPHI
 1670.000  123.450 2550.000    0.450
 1669.875  7.020101130.188     0.450
 1669.750  -999.25-999.25      0.450
 1669.625  123.450 2550.000    0.450
