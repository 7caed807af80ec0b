~Version
 VERS. 2.0 :
~Curve
 DEPT.M   : depth
 DT  .US/M : sonic
1670.0 123.4
1669.875 124.0
